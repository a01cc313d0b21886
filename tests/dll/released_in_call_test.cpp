// A sweep over every method of the library's objects that calls the host's code outside a render: at the n-th call
// into the host's code, for every n that the method makes, the host lets go of its last reference to the library's
// object, or replaces or clears the member through which the library called it. The freed memory is then taken back
// and filled, so that a method that goes on in it reads the pattern. Every run must end with S_OK or a failure with
// error information, with the object kept alive while its method runs and no host object freed while it answers.

#include "dll/host_code.h"

#include "com/enumerator.h"
#include "content/report_mobile_renderer.h"
#include "content/report_page_renderer.h"
#include "dialogs/export_dialog_renderer.h"
#include "navigation/credits/credits_renderer.h"
#include "navigation/toolbars/toolbar_renderer.h"
#include "prompts/database_logon_renderer.h"
#include "styles/style_sheet_manager.h"
#include "support/host_objects.h"

#include <future>
#include <optional>
#include <sstream>
#include <tuple>

namespace folvane::test {
namespace {

/// What the host does at the n-th call into its code.
enum class Action { LetGo, Replace, Clear };

// Indexed by the value of an Action, so the order has to follow the enumerators: Action::Replace
// is 1 and reads "replace". An action added to the enum needs its name at the same place here.
constexpr std::string_view kActionNames[] = {"let go", "replace", "clear"};

/// One call of one of the library's methods, made ready by its case. The host holds `library` and `handed` only.
struct Call {
    /// The host's only reference to the library's object.
    ComPtr<IUnknown> library;
    /// The host's objects whose calls count; none where the engine's calls count.
    std::vector<CallCounter*> counters;
    /// Makes the call through pointers taken before; what it answers.
    std::function<HRESULT()> make;
    /// Sets the member through which the library calls the host's object to another host object, or clears it.
    std::function<void(Action)> replaceMember;
    /// What the host holds besides, and what the call handed out; let go of after the call.
    std::vector<ComPtr<IUnknown>> handed;
    /// What was wrong with a successful answer, if anything.
    std::string wrongAnswer;
};

// A case is a recipe rather than a set of objects: Sweep has it prepared anew for each run, so a
// run that freed or replaced something leaves nothing behind for the next one.
struct Case {
    std::string name;
    /// Of the library's object, so that its memory can be taken back once it is freed.
    size_t objectSize;
    // Runs in the constructor of Run, before the counters are given their action, so whatever it
    // calls on the host's objects while setting up is not counted. It has to leave `library` as
    // the last reference the host has; a further one would keep the object alive when the host
    // lets go, and the run would test nothing.
    std::function<void(Call&)> prepare;
    /// The calls into the host's code that the method makes today; a sweep that covers fewer has lost its way.
    size_t floor = 1;
};

// What the library's objects are made of.

ComPtr<IUnknown> StyledPage()
{
    // Three different fonts and two different borders, so that both the font registry and the
    // adornment registry have rules to write.
    return MakePage(
        {.sections = {
             {.height = 600,
              .objects = {Field({.text = L"Sales", .font = {.bold = true}, .border = {.all = ReportLineStyle_Single}}),
                          Field({.text = L"North",
                                 .font = {.italic = true},
                                 .border = {.bottom = ReportLineStyle_Double, .background = RGB(255, 255, 255)}}),
                          Text({.text = L"Total", .font = {.underline = true}})}}}});
}

ComPtr<IStyleSheetManager> BuiltManager()
{
    auto manager = Create<IStyleSheetManager>(CLSID_StyleSheetManager);
    // The page is a temporary that goes at the end of this statement, so a manager from here is
    // used with the page already let go of.
    CheckHResult(manager->BuildStyleSheet(StyledPage().Get()));
    return manager;
}

/// A registry of the library's, which only the host holds, with the styles of a page pending.
template <class Registry>
ComPtr<Registry> BuiltRegistry()
{
    ComPtr<Registry> registry;
    // The manager is let go of at the end of the statement, which leaves the registry as the
    // host's one pointer into the library. The interface decides which of the two getters is
    // called.
    if constexpr (std::is_same_v<Registry, IOTVFontColorManager>)
        CheckHResult(BuiltManager()->getFontColorManager(registry.Put()));
    else
        CheckHResult(BuiltManager()->getAdornmentManager(registry.Put()));
    return registry;
}

// The size is that of the whole allocated object, with its ComObject wrapper, since TakenBack is
// asked for blocks of this size. With the size of another class, the freed block might not be the
// one handed out again.
template <class Registry>
constexpr size_t kRegistrySize = std::is_same_v<Registry, IOTVFontColorManager>
                                     ? sizeof(ComObject<COTVFontColorManager>)
                                     : sizeof(ComObject<COTVAdornmentManager>);

// Makes a host's object whose calls count in this run. The list holds plain pointers, so an object
// made while preparing must still be held by the library's object or by `handed` when `prepare`
// returns, because the constructor of Run then walks the list. Objects made later, by
// replaceMember, join the list after that walk and get no action, so their calls are not counted.
template <class Object>
ComPtr<CountedObject<Object>> Counted(Call& call)
{
    auto object = MakeCounted<Object>();
    call.counters.push_back(object.Get());
    return object;
}

// The device is set up here, directly and not through the library. While a case is being prepared
// this happens before counting starts, and within replaceMember it happens after the run is
// disarmed, so it never shifts the number n.
ComPtr<CountedObject<HostsDevice>> CountedDevice(Call& call, BrowserType browser = BrowserIE6Up,
                                                 const wchar_t* mimeType = L"text/html")
{
    auto device = Counted<HostsDevice>(call);
    CheckHResult(device->InitWithoutRequest(browser, Bstr(mimeType).Get(), VARIANT_TRUE, VARIANT_FALSE));
    return device;
}

/// Asks for the style of a host's engine object, whose getters are the host's code.
template <class Registry, class Style>
Case RegistryCall(std::string name, HRESULT (STDMETHODCALLTYPE Registry::*method)(Style*), ComPtr<Style> (*make)(),
                  size_t floor)
{
    // No counter is registered here, so Run counts the engine's calls instead. The style goes into
    // `handed` and outlives the call; what the host lets go of is the registry alone.
    return {std::move(name), kRegistrySize<Registry>,
            [=](Call& call) {
                const auto registry = BuiltRegistry<Registry>();
                const auto style = make();
                // Plain pointers on purpose: a ComPtr in the closure would be one more reference
                // to the registry, and clearing `library` would then free nothing. The other cases
                // capture the library's object in the same way.
                call.make = [object = registry.Get(), style = style.Get(), method] { return (object->*method)(style); };
                call.library = registry;
                call.handed.push_back(style);
            },
            floor};
}

/// Asks for the class name of a host's style that the registry holds.
template <class Registry, class Style>
Case ClassNameCall(std::string name, HRESULT (STDMETHODCALLTYPE Registry::*add)(Style*), ComPtr<Style> (*make)(),
                   size_t floor)
{
    // The style is added while preparing, outside the count, so the sweep covers the lookup alone.
    // The method has to find the style again from the host's object, through getters in which the
    // host may let go of the registry.
    return {std::move(name), kRegistrySize<Registry>,
            [=](Call& call) {
                const auto registry = BuiltRegistry<Registry>();
                const auto style = make();
                CheckHResult((registry.Get()->*add)(style.Get()));
                // Holding `call` by reference is sound because it is a member of Run, which
                // outlives the call and is never copied or moved.
                call.make = [object = registry.Get(), style = style.Get(), &call] {
                    Bstr name;
                    const HRESULT result = object->GetCSSClassName(style, name.Put());
                    // An empty name with a success code would pass every other check of the run,
                    // so it is reported by hand.
                    if (SUCCEEDED(result) && name.empty())
                        call.wrongAnswer = "answered S_OK with no class name for a registered style";
                    return result;
                };
                call.library = registry;
                call.handed.push_back(style);
            },
            floor};
}

ComPtr<IOTVRuntimeFontColor> BoldFont()
{
    return MakeFont({.bold = true});
}
ComPtr<IOTVRuntimeBorder> SingleBorder()
{
    return MakeBorder({.all = ReportLineStyle_Single});
}

/// Writes the pending rules through a host's writer.
template <class Object>
void WriteRulesThroughHostsWriter(Call& call, const ComPtr<Object>& object)
{
    // The sheet's manager and both registries come through here, as each has a RenderStyleSheet
    // that takes a writer. The floors in AllCalls fit together: 25 for the fonts and 50 for the
    // adornments make the 75 asked of the manager, which writes both.
    const auto writer = Counted<HostsWriter>(call);
    call.make = [object = object.Get(), writer = writer.Get()] { return object->RenderStyleSheet(writer); };
    call.library = object;
    call.handed.emplace_back(writer->Identity());
}

/// A page renderer that only the host holds, reached through its event helper, with two host sinks that only the
/// renderer holds.
ComPtr<IRenderObjectEventHelper> HelperWithTwoSinks(Call& call)
{
    // The renderer and its connection point are locals and go on return, so the helper is then the
    // host's last reference to the renderer.
    const auto renderer = Create<IConnectionPointContainer>(CLSID_ReportPageRenderer);
    ComPtr<IConnectionPoint> point;
    CheckHResult(renderer->FindConnectionPoint(DIID__IFolvaneEvents, point.Put()));
    // With two sinks there is still one to be called when the host lets go inside the first, so
    // the renderer has to go on through its list after its last outside reference is gone. The
    // cookies are dropped because nothing disconnects these sinks.
    for (int sink = 0; sink < 2; ++sink) {
        DWORD cookie = 0;
        CheckHResult(point->Advise(Counted<HostsSink>(call).Get(), &cookie));
    }
    // The helper is another interface of the renderer itself, which is why FireCall gives the size
    // of the page renderer.
    return Require<IRenderObjectEventHelper>(renderer);
}

// The argument types are deduced from the event, so one template serves all of the helper's
// events, which take one pointer each.
template <class... Arguments>
Case FireCall(std::string name, HRESULT (STDMETHODCALLTYPE IRenderObjectEventHelper::*fire)(Arguments...))
{
    return {std::move(name), sizeof(ComObject<CReportPageRenderer>),
            [=](Call& call) {
                const auto helper = HelperWithTwoSinks(call);
                call.make = [helper = helper.Get(), fire] {
                    Bstr value(L"drill");
                    // An event that takes a BSTR* gets the address of a real string, which lives
                    // in the closure's frame until the call has returned. The others get a null
                    // object, which leaves the sinks as the only host code involved.
                    if constexpr (std::is_same_v<std::tuple<Arguments...>, std::tuple<BSTR*>>)
                        return (helper->*fire)(value.Address());
                    else
                        return (helper->*fire)(nullptr);
                };
                call.library = helper;
            },
            6};
}

/// The renderer's connection point, which only the host holds.
ComPtr<IConnectionPoint> PointOf(REFCLSID clsid, REFIID events)
{
    ComPtr<IConnectionPoint> point;
    // The container is a temporary, so the object behind the point is afterwards held through the
    // point alone. The cases built on this therefore give the size of the renderer or manager, not
    // one of the point's own.
    CheckHResult(Create<IConnectionPointContainer>(clsid)->FindConnectionPoint(events, point.Put()));
    return point;
}

DWORD Connect(Call& call, IConnectionPoint& point)
{
    DWORD cookie = 0;
    // The sink is a temporary too: once Advise has returned, the connection is its one holder, and
    // ending the connection ends the sink.
    CheckHResult(point.Advise(Counted<HostsSink>(call).Get(), &cookie));
    return cookie;
}

Case AdviseCall(std::string name, const CLSID& clsid, const IID& events, size_t objectSize)
{
    // The identifiers are captured by reference and used long after AllCalls has returned, so they
    // must be constants with static storage, as CLSID_ReportPageRenderer and the result of
    // __uuidof are. A local copy would dangle.
    return {std::move(name), objectSize, [&clsid, &events](Call& call) {
                const auto point = PointOf(clsid, events);
                const auto sink = Counted<HostsSink>(call);
                call.make = [point = point.Get(), sink = sink.Get()] {
                    // The cookie is not kept, as the connection goes with the object at the end of
                    // the run.
                    DWORD cookie = 0;
                    return point->Advise(sink, &cookie);
                };
                call.library = point;
                call.handed.emplace_back(sink->Identity());
            }};
}

/// An enumerator over two host sinks, which only the host holds.
ComPtr<IEnumConnections> Connections(Call& call)
{
    // Two connections give Next and Clone more than one sink to take a reference to, so the host
    // can let go of the enumerator with work still left. The point itself goes on return.
    const auto point = PointOf(CLSID_ReportPageRenderer, DIID__IFolvaneEvents);
    Connect(call, *point);
    Connect(call, *point);
    ComPtr<IEnumConnections> connections;
    CheckHResult(point->EnumConnections(connections.Put()));
    return connections;
}

/// An entry of the same layout as the connection point's, for the size of its enumerator.
struct SizedEntry {
    ComPtr<IUnknown> sink;
    DWORD cookie;
    // Lets Enumerator be instantiated with this entry. No enumerator of this type is created, only
    // its size is taken, so the empty answer is never used.
    CONNECTDATA CopyOut() const noexcept { return {}; }
};
constexpr size_t kEnumeratorSize = sizeof(ComObject<Enumerator<IEnumConnections, CONNECTDATA, SizedEntry>>);

/// Puts a host's object through dispatch, as a script does.
HRESULT PutThroughDispatch(IDispatch& object, const wchar_t* name, IDispatch& value)
{
    // Looks the member up by name and puts the value with Invoke. A failed lookup is an error of
    // the test and goes to CheckHResult, whereas the result of Invoke is returned, since that is
    // what the run judges.
    DISPID member = DISPID_UNKNOWN;
    CheckHResult(object.GetIDsOfNames(IID_NULL, Bstr(name).Address(), 1, LOCALE_USER_DEFAULT, &member));
    VARIANT argument{};
    argument.vt = VT_DISPATCH;
    // The argument borrows the pointer without a reference and is not cleared afterwards: with
    // Invoke the arguments stay the caller's, and the host keeps the value in `handed`.
    argument.pdispVal = &value;
    // A property put has to pass its new value as a named argument with this identifier, otherwise
    // Invoke does not take the call for a put.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{.rgvarg = &argument, .rgdispidNamedArgs = &named, .cArgs = 1, .cNamedArgs = 1};
    return object.Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &parameters, nullptr, nullptr,
                         nullptr);
}

/// A member that takes a text or a number, given a host's object: the type library asks for its default value.
Case DispatchPutCall(std::string name, ComPtr<IDispatch> (*make)(), const wchar_t* property, size_t objectSize)
{
    // The object is used through IDispatch alone, so the type library's conversion of the
    // argument, which calls the host's value, happens before the member's own code is reached. The
    // host may let go of the object as early as that.
    return {std::move(name), objectSize,
            [=](Call& call) {
                const auto object = make();
                const auto value = Counted<HostsValue>(call);
                call.make = [object = object.Get(), value = value.Get(), property] {
                    return PutThroughDispatch(*object, property, *value);
                };
                call.library = object;
                call.handed.emplace_back(value->Identity());
            },
            3};
}

/// Puts a host's object through dispatch where the member takes an object, which the type library asks for the
/// member's interface.
template <class Host>
Case ObjectPutCall(std::string name, ComPtr<IDispatch> (*make)(), const wchar_t* property, size_t objectSize,
                   size_t floor = 3)
{
    // Differs from DispatchPutCall in that the value is a host's object of the type the member
    // expects, chosen by the template argument, and that the floor can be lowered, as the export
    // dialog's formats do with 1.
    return {std::move(name), objectSize,
            [=](Call& call) {
                const auto object = make();
                const auto host = Counted<Host>(call);
                call.make = [object = object.Get(), host = host->Identity(), property] {
                    return PutThroughDispatch(*object, property, *host);
                };
                call.library = object;
                call.handed.emplace_back(host->Identity());
            },
            floor};
}

// One function for each class identifier, because the dispatch cases take a plain function pointer
// without arguments and so cannot be told the class at run time.
template <const CLSID& clsid>
ComPtr<IDispatch> Made()
{
    return Create<IDispatch>(clsid);
}

ComPtr<IDispatch> MadeDevice()
{
    return Require<IDispatch>(MakeDevice(BrowserIE6Up));
}

/// The device's set-up, with a host's object for the type of the browser's content.
Case DeviceSetUpCall()
{
    // Written out by hand since it invokes a method with four arguments, where the cases above put
    // a property with one.
    return {"device InitWithoutRequest by dispatch", sizeof(ComObject<CTavirelReportDeviceInfo>),
            [](Call& call) {
                const auto device = MadeDevice();
                const auto value = Counted<HostsValue>(call);
                call.make = [device = device.Get(), value = value.Get()] {
                    DISPID member = DISPID_UNKNOWN;
                    CheckHResult(device->GetIDsOfNames(IID_NULL, Bstr(L"InitWithoutRequest").Address(), 1,
                                                       LOCALE_USER_DEFAULT, &member));
                    // Invoke expects the arguments last to first: element 3 is the browser,
                    // element 2 the content type and elements 1 and 0 the two flags. The flags
                    // keep the zero of the initialisation, which is VARIANT_FALSE.
                    VARIANT arguments[4]{};
                    arguments[0].vt = arguments[1].vt = VT_BOOL;
                    arguments[2].vt = VT_DISPATCH;
                    arguments[2].pdispVal = value;
                    arguments[3].vt = VT_I4;
                    arguments[3].lVal = BrowserIE6Up;
                    DISPPARAMS parameters{.rgvarg = arguments, .cArgs = 4};
                    return device->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr,
                                          nullptr, nullptr);
                };
                call.library = device;
                call.handed.emplace_back(value->Identity());
            },
            3};
}

/// A renderer whose device, writer or style sheet manager is a host's that only the renderer holds. The call reaches
/// it through that member, and the host may set the member anew meanwhile.
ComPtr<IReportRenderBase> RendererWithHostsDevice(Call& call, REFCLSID clsid, BrowserType browser,
                                                  const wchar_t* mimeType)
{
    // After put_Device the renderer is the device's one holder, because the pointer made here is a
    // temporary. Setting the member anew from inside one of the device's own methods therefore
    // drops the last reference to a device that is still answering, unless the library holds one
    // for the length of its call.
    const auto renderer = Create<IReportRenderBase>(clsid);
    CheckHResult(renderer->put_Device(CountedDevice(call, browser, mimeType).Get()));
    // The closure has the renderer as a plain pointer, for the same reason as `make`. The pointer
    // is valid when used, since Run calls this for Replace and Clear, and for these the host keeps
    // `library`.
    call.replaceMember = [renderer = renderer.Get(), &call](Action action) {
        // The replacement is an IE6 device for HTML whatever the first one was. For the mobile
        // renderer, which starts with a WML device, Replace therefore also changes what the device
        // answers in the middle of the method.
        renderer->put_Device(action == Action::Replace ? CountedDevice(call, BrowserIE6Up).Get() : nullptr);
    };
    return renderer;
}

ComPtr<IReportRenderBase> RendererWithHostsWriter(Call& call, REFCLSID clsid)
{
    // The same arrangement as for the device: the writer is held by the renderer alone, and null
    // stands for Clear.
    const auto renderer = Create<IReportRenderBase>(clsid);
    CheckHResult(renderer->put_HTMLTextWriter(Counted<HostsWriter>(call).Get()));
    call.replaceMember = [renderer = renderer.Get(), &call](Action action) {
        renderer->put_HTMLTextWriter(action == Action::Replace ? Counted<HostsWriter>(call).Get() : nullptr);
    };
    return renderer;
}

ComPtr<IReportContentRenderer> WithHostsManager(Call& call)
{
    // Here the member belongs to IReportContentRenderer, so this renderer is reached through that
    // interface and not through IReportRenderBase.
    const auto renderer = Create<IReportContentRenderer>(CLSID_ReportPageRenderer);
    CheckHResult(renderer->put_StyleSheetManager(Counted<HostsStyleSheetManager>(call).Get()));
    call.replaceMember = [renderer = renderer.Get(), &call](Action action) {
        renderer->put_StyleSheetManager(action == Action::Replace ? Counted<HostsStyleSheetManager>(call).Get()
                                                                  : nullptr);
    };
    return renderer;
}

// Wraps any method with a single out-parameter, which also covers EnumConnections and Clone.
// Numbers are read and dropped, while for an interface pointer the reference that came with it has
// to be taken over.
template <class Interface, class Out>
std::function<HRESULT()> Getter(Call& call, const ComPtr<Interface>& object,
                                HRESULT (STDMETHODCALLTYPE Interface::*get)(Out*))
{
    return [object = object.Get(), get, &call] {
        // Starts as null or zero, so a call that fails without writing to it leaves nothing to
        // adopt below.
        Out out{};
        const HRESULT result = (object->*get)(&out);
        if constexpr (std::is_pointer_v<Out>) {
            // What the host was given it keeps until the run ends.
            if (out)
                call.handed.push_back(ComPtr<IUnknown>::Adopt(out));
        }
        return result;
    };
}

template <class Interface, const CLSID& clsid>
ComPtr<Interface> WithHostsWriter(Call& call)
{
    // Require asks the same object for the wanted interface, and the base pointer then goes. The
    // closure in replaceMember still has that base pointer, which stays valid as long as the
    // object lives.
    return Require<Interface>(RendererWithHostsWriter(call, clsid));
}

template <const CLSID& clsid>
ComPtr<IReportRenderBase> WithHostsDevice(Call& call)
{
    return RendererWithHostsDevice(call, clsid, BrowserIE6Up, L"text/html");
}

ComPtr<IReportMobileRenderer> WithHostsWmlDevice(Call& call)
{
    return Require<IReportMobileRenderer>(
        RendererWithHostsDevice(call, CLSID_ReportMobileRenderer, BrowserUnidentified, L"text/vnd.wap.wml"));
}

/// A getter of a renderer whose member is the host's.
template <class Interface, class Out>
Case GetterCall(std::string name, size_t objectSize, ComPtr<Interface> (*make)(Call&),
                HRESULT (STDMETHODCALLTYPE Interface::*get)(Out*), size_t floor = 1)
{
    // The function that makes the object also fills in replaceMember, so these cases are swept
    // with all three actions and not just with letting go.
    return {std::move(name), objectSize,
            [=](Call& call) {
                const auto object = make(call);
                call.make = Getter(call, object, get);
                call.library = object;
            },
            floor};
}

/// Sets a host's device or writer in place of another host's, which only the renderer holds.
template <class Member>
Case SetterCall(std::string name, REFCLSID clsid, size_t objectSize,
                HRESULT (STDMETHODCALLTYPE IReportRenderBase::*put)(Member*))
{
    // With Replace and Clear the host calls the setter again from inside the setter, so the member
    // can change between any two steps of the outer call. The member's type alone decides whether
    // the device or the writer is the one being set.
    return {std::move(name), objectSize,
            [&clsid, put](Call& call) {
                const auto renderer = std::is_same_v<Member, ITavirelReportDeviceInfo>
                                          ? RendererWithHostsDevice(call, clsid, BrowserIE6Up, L"text/html")
                                          : RendererWithHostsWriter(call, clsid);
                ComPtr<IUnknown> next;
                if constexpr (std::is_same_v<Member, ITavirelReportDeviceInfo>)
                    next = CountedDevice(call)->Identity();
                else
                    next = Counted<HostsWriter>(call)->Identity();
                // This capture does own a reference, but to the host's new object and not to the
                // library's, so it does not keep the renderer alive.
                call.make = [renderer = renderer.Get(), put, next = Require<Member>(next)] {
                    return (renderer->*put)(next.Get());
                };
                call.library = renderer;
                call.handed.emplace_back(next);
            },
            2};
}

// Only descriptions are put together here; the objects come into being when a run calls `prepare`.
// A case without a stated floor has to reach at least one call. A new method that calls the host's
// code gets its sweep by an entry in this list.
std::vector<Case> AllCalls()
{
    constexpr size_t kPage = sizeof(ComObject<CReportPageRenderer>);
    constexpr size_t kCredits = sizeof(ComObject<CCreditsRenderer>);
    constexpr size_t kManager = sizeof(ComObject<CStyleSheetManager>);
    std::vector<Case> calls = {
        {"style sheet manager BuildStyleSheet", kManager,
         [](Call& call) {
             // No counters are registered, so it is the engine's calls, made while the page is
             // read, that are counted.
             const auto manager = Create<IStyleSheetManager>(CLSID_StyleSheetManager);
             const auto page = StyledPage();
             call.make = [manager = manager.Get(), page = page.Get()] { return manager->BuildStyleSheet(page); };
             call.library = manager;
             call.handed.push_back(page);
         },
         90},
        {"style sheet manager RenderStyleSheet", kManager,
         [](Call& call) { WriteRulesThroughHostsWriter(call, BuiltManager()); }, 75},
        {"font registry RenderStyleSheet", kRegistrySize<IOTVFontColorManager>,
         [](Call& call) { WriteRulesThroughHostsWriter(call, BuiltRegistry<IOTVFontColorManager>()); }, 25},
        {"adornment registry RenderStyleSheet", kRegistrySize<IOTVAdornmentManager>,
         [](Call& call) { WriteRulesThroughHostsWriter(call, BuiltRegistry<IOTVAdornmentManager>()); }, 50},
        ClassNameCall("font registry GetCSSClassName", &IOTVFontColorManager::AddFontColor, BoldFont, 9),
        ClassNameCall("adornment registry GetCSSClassName", &IOTVAdornmentManager::AddAdornment, SingleBorder, 8),
        RegistryCall("font registry AddFontColor", &IOTVFontColorManager::AddFontColor, BoldFont, 9),
        RegistryCall("adornment registry AddAdornment", &IOTVAdornmentManager::AddAdornment, SingleBorder, 8),
        FireCall("event helper FireBeforeRenderObject", &IRenderObjectEventHelper::FireBeforeRenderObject),
        FireCall("event helper FireAfterRenderObject", &IRenderObjectEventHelper::FireAfterRenderObject),
        FireCall("event helper FireBeforeRenderObjectTag", &IRenderObjectEventHelper::FireBeforeRenderObjectTag),
        FireCall("event helper FireAfterRenderObjectTag", &IRenderObjectEventHelper::FireAfterRenderObjectTag),
        FireCall("event helper FireBeforeCloseReportObjectTag",
                 &IRenderObjectEventHelper::FireBeforeCloseReportObjectTag),
        FireCall("event helper FireBeforeRenderDetailTag", &IRenderObjectEventHelper::FireBeforeRenderDetailTag),
        FireCall("event helper FireAfterRenderDetailTag", &IRenderObjectEventHelper::FireAfterRenderDetailTag),
        FireCall("event helper FireBeforeRenderDrilldown", &IRenderObjectEventHelper::FireBeforeRenderDrilldown),
        FireCall("event helper FireBeforeRenderReportPartBookmark",
                 &IRenderObjectEventHelper::FireBeforeRenderReportPartBookmark),
        AdviseCall("page renderer's connection point Advise", CLSID_ReportPageRenderer, DIID__IFolvaneEvents, kPage),
        AdviseCall("style sheet manager's connection point Advise", CLSID_StyleSheetManager,
                   __uuidof(_IStyleSheetManagerEvents), kManager),
        {"connection point Unadvise", kPage,
         [](Call& call) {
             const auto point = PointOf(CLSID_ReportPageRenderer, DIID__IFolvaneEvents);
             // Since the connection is the sink's one holder, Unadvise is also what gives up the
             // last reference to the sink.
             const DWORD cookie = Connect(call, *point);
             call.make = [point = point.Get(), cookie] { return point->Unadvise(cookie); };
             call.library = point;
         }},
        {"connection point EnumConnections", kPage,
         [](Call& call) {
             const auto point = PointOf(CLSID_ReportPageRenderer, DIID__IFolvaneEvents);
             Connect(call, *point);
             Connect(call, *point);
             call.make = Getter(call, point, &IConnectionPoint::EnumConnections);
             call.library = point;
         },
         6},
        {"connections Next", kEnumeratorSize,
         [](Call& call) {
             const auto connections = Connections(call);
             call.make = [connections = connections.Get(), &call] {
                 CONNECTDATA data[2]{};
                 ULONG fetched = 0;
                 const HRESULT result = connections->Next(2, data, &fetched);
                 // Bounded by the array as well as by the reported count, so a wrong count cannot
                 // lead past the two entries. Each pointer comes with a reference that is the
                 // caller's to release, which Adopt takes over.
                 for (ULONG index = 0; index < fetched && index < 2; ++index)
                     call.handed.push_back(ComPtr<IUnknown>::Adopt(data[index].pUnk));
                 return result;
             };
             call.library = connections;
         },
         2},
        {"connections Clone", kEnumeratorSize,
         [](Call& call) {
             const auto connections = Connections(call);
             call.make = Getter(call, connections, &IEnumConnections::Clone);
             call.library = connections;
         },
         2},
        DispatchPutCall("page renderer DrilldownTarget by dispatch", Made<CLSID_ReportPageRenderer>, L"DrilldownTarget",
                        kPage),
        DispatchPutCall("writer OutputSchema by dispatch", Made<CLSID_TavirelHTMLTextWriter>, L"OutputSchema",
                        sizeof(ComObject<CTavirelHTMLTextWriter>)),
        DeviceSetUpCall(),
        DispatchPutCall("credits renderer Top by dispatch", Made<CLSID_CreditsRenderer>, L"Top", kCredits),
        DispatchPutCall("toolbar CommandPrefix by dispatch", Made<CLSID_ToolbarRenderer>, L"CommandPrefix",
                        sizeof(ComObject<CToolbarRenderer>)),
        DispatchPutCall("export dialog URI by dispatch", Made<CLSID_ExportDialogRenderer>, L"URI",
                        sizeof(ComObject<CExportDialogRenderer>)),
        DispatchPutCall("logon form CommandPrefix by dispatch", Made<CLSID_DatabaseLogonRenderer>, L"CommandPrefix",
                        sizeof(ComObject<CDatabaseLogonRenderer>)),
        ObjectPutCall<HostsWriter>("page renderer HTMLTextWriter by dispatch", Made<CLSID_ReportPageRenderer>,
                                   L"HTMLTextWriter", kPage),
        ObjectPutCall<HostsDevice>("credits renderer Device by dispatch", Made<CLSID_CreditsRenderer>, L"Device",
                                   kCredits),
        ObjectPutCall<HostsStyleSheetManager>("page renderer StyleSheetManager by dispatch",
                                              Made<CLSID_ReportPageRenderer>, L"StyleSheetManager", kPage),
        ObjectPutCall<HostsValue>("export dialog AvailableFormats by dispatch", Made<CLSID_ExportDialogRenderer>,
                                  L"AvailableFormats", sizeof(ComObject<CExportDialogRenderer>), 1),
        SetterCall("page renderer put_Device", CLSID_ReportPageRenderer, kPage, &IReportRenderBase::put_Device),
        SetterCall("page renderer put_HTMLTextWriter", CLSID_ReportPageRenderer, kPage,
                   &IReportRenderBase::put_HTMLTextWriter),
        SetterCall("credits renderer put_Device", CLSID_CreditsRenderer, kCredits, &IReportRenderBase::put_Device),
        SetterCall("credits renderer put_HTMLTextWriter", CLSID_CreditsRenderer, kCredits,
                   &IReportRenderBase::put_HTMLTextWriter),
        {"page renderer put_StyleSheetManager", kPage,
         [](Call& call) {
             // Spelled out because SetterCall takes setters of IReportRenderBase, and this one is
             // a member of IReportContentRenderer.
             const auto renderer = WithHostsManager(call);
             const auto next = Counted<HostsStyleSheetManager>(call);
             call.make = [renderer = renderer.Get(), next = next.Get()] {
                 return renderer->put_StyleSheetManager(next);
             };
             call.library = renderer;
             call.handed.emplace_back(next->Identity());
         },
         2},
        {"export dialog put_AvailableFormats", sizeof(ComObject<CExportDialogRenderer>),
         [](Call& call) {
             const auto dialog = Create<IExportDialogRenderer>(CLSID_ExportDialogRenderer);
             // A first value is put while preparing, so that the call under test has a host's
             // object to release as well as one to take in. No replaceMember is set, so the host
             // just lets go.
             CheckHResult(dialog->put_AvailableFormats(Counted<HostsValue>(call).Get()));
             const auto next = Counted<HostsValue>(call);
             call.make = [dialog = dialog.Get(), next = next.Get()] { return dialog->put_AvailableFormats(next); };
             call.library = dialog;
             call.handed.emplace_back(next->Identity());
         },
         2},
        GetterCall("page renderer get_FontColorManager", kPage, WithHostsManager,
                   &IReportContentRenderer::get_FontColorManager),
        GetterCall("page renderer get_AdornmentManager", kPage, WithHostsManager,
                   &IReportContentRenderer::get_AdornmentManager),
        GetterCall("page renderer get_HtmlPageHeightInPixels", kPage,
                   WithHostsWriter<IReportPageRenderer, CLSID_ReportPageRenderer>,
                   &IReportPageRenderer::get_HtmlPageHeightInPixels, 8),
        GetterCall("page renderer get_HtmlPageWidthInPixels", kPage,
                   WithHostsWriter<IReportPageRenderer, CLSID_ReportPageRenderer>,
                   &IReportPageRenderer::get_HtmlPageWidthInPixels, 8),
        GetterCall("mobile renderer get_CanRenderStyleLink", sizeof(ComObject<CReportMobileRenderer>),
                   WithHostsWmlDevice, &IReportMobileRenderer::get_CanRenderStyleLink),
        GetterCall("page renderer get_HTMLTextWriter", kPage,
                   WithHostsWriter<IReportRenderBase, CLSID_ReportPageRenderer>,
                   &IReportRenderBase::get_HTMLTextWriter),
        GetterCall("page renderer get_Device", kPage, WithHostsDevice<CLSID_ReportPageRenderer>,
                   &IReportRenderBase::get_Device),
        GetterCall("credits renderer get_HTMLTextWriter", kCredits,
                   WithHostsWriter<IReportRenderBase, CLSID_CreditsRenderer>, &IReportRenderBase::get_HTMLTextWriter),
        GetterCall("credits renderer get_Device", kCredits, WithHostsDevice<CLSID_CreditsRenderer>,
                   &IReportRenderBase::get_Device),
    };
    return calls;
}

/// What the sweep of one case found.
struct Outcome {
    // Taken from the run without an action, and the upper end of n for all the runs that follow;
    // `runs` leaves that first one out.
    size_t calls = 0;
    size_t runs = 0;
    size_t takenBack = 0;
    bool hasMember = false;
    std::vector<std::string> faults;
};

/// One run of a case: prepared, then made with the host's action at the n-th call into its code (none for n = 0).
class Run {
public:
    Run(const Case& which, Action action, size_t at) : m_case(which), m_action(action), m_at(at)
    {
        // The closures made here refer to m_call, and the counters below refer to this object, so
        // a Run has to stay where it was constructed.
        m_case.prepare(m_call);
        // The credits renderer keeps a lock of its own, since hosts may share it between threads.
        if (m_at == 0 && Query<ICreditsRenderer>(m_call.library))
            m_sharedRenderer = Query<IReportRenderBase>(m_call.library).Get();
        m_armed = true;
        for (CallCounter* counter : m_call.counters)
            counter->action = [this](size_t) { OnHostsCall(); };
    }

    /// How many calls the method made into the host's code.
    size_t Calls() const { return m_calls; }
    bool TookBack() const { return m_tookBack; }
    bool HasMember() const { return static_cast<bool>(m_call.replaceMember); }

    /// What went wrong, if anything.
    std::string Make()
    {
        // The count is shared by all runs of the process, so only its growth during this call says
        // something about this run.
        const size_t freedBefore = CallCounter::FreedWhileAnswering();
        HRESULT result = S_OK;
        {
            // At most one of the two is set up, and only when the case has no counters of its own.
            // Both end with this block, so that the engine's calls made while things are let go of
            // below are neither counted nor acted on.
            std::optional<CountCalls> engineCalls;
            std::optional<RunAtCall> atEngineCall;
            if (m_call.counters.empty()) {
                if (m_at == 0)
                    engineCalls.emplace();
                else
                    atEngineCall.emplace(m_at, [this] { Act(); });
            }
            result = m_call.make();
            // Has to be read before the block ends and the counter goes.
            if (engineCalls)
                m_calls = engineCalls->Hits();
        }
        // The clean-up below releases host objects and so may enter the host's code again; from
        // here on that must not count or set off the action.
        m_armed = false;
        // The destructor of a future from std::async waits for its thread, so this joins the
        // readers. It has to come before `library` is cleared, because they use the renderer
        // through a plain pointer.
        m_otherThreads.clear();
        std::ostringstream wrong;
        if (m_lockedOut)
            wrong << "another thread could not read a property while the host's code ran; ";
        if (FAILED(result)) {
            // A failure must come with an error object whose description is not empty.
            // GetErrorInfo also takes the object off the thread.
            ComPtr<IErrorInfo> error;
            if (GetErrorInfo(0, error.Put()) != S_OK || GetOr(error, &IErrorInfo::GetDescription).empty())
                wrong << "failed with " << std::hex << result << std::dec << " and no error information; ";
        }
        // After a success an error object may still be set on this thread. Left there, it could
        // make a later run that fails without one look correct.
        SetErrorInfo(0, nullptr);
        if (!m_call.wrongAnswer.empty())
            wrong << m_call.wrongAnswer << "; ";
        if (CallCounter::FreedWhileAnswering() != freedBefore)
            wrong << "a host's object was freed while it answered; ";
        if (m_unloadableInside == S_OK)
            wrong << "DllCanUnloadNow answered S_OK inside the call; ";
        // Everything the host has goes before the last question to the library, including what the
        // call handed out, as that may keep library objects alive. An object that is then still
        // counted shows as an answer other than S_OK.
        m_call.handed.clear();
        m_call.library = nullptr;
        // The memory taken back stays filled until here, so that the method could not find its old
        // contents, or another object, in it at any time before it returned.
        m_takenBack.reset();
        if (const HRESULT after = CanUnloadNow(); after != S_OK)
            wrong << "DllCanUnloadNow answered " << std::hex << after << " after the host let go of everything; ";
        return wrong.str();
    }

private:
    void OnHostsCall()
    {
        // Lets through only calls made by the method under test, before the action. Calls that the
        // action itself causes, and those after it, are passed over, so Calls() is a full count
        // only in a run without an action.
        if (!m_armed)
            return;
        if (m_sharedRenderer)
            ReadFromAnotherThread();
        // Counted before the comparison, so the first call is number 1. With m_at at 0 the two
        // never match, which makes 0 the run without an action.
        ++m_calls;
        if (m_calls == m_at)
            Act();
    }

    /// A lock of the library's that is held while the host's code runs keeps out a host's other threads, and any
    /// of them that the host's code waits for.
    void ReadFromAnotherThread()
    {
        // Reads a plain property on a second thread while this one is still inside the host's
        // code. It matters only whether the read returns in time, not what it answers.
        auto read = std::async(std::launch::async, [renderer = m_sharedRenderer] {
            int resolution = 0;
            return renderer->get_ScreenResolution(&resolution);
        });
        // Half a second without an answer is taken as a lock held across the call. The future must
        // be kept then and not dropped: its destructor would wait here for a thread that itself
        // waits for a lock this thread gives up only after returning.
        if (read.wait_for(std::chrono::milliseconds(500)) == std::future_status::timeout)
            m_lockedOut = true;
        // Finishes once the lock is free again.
        m_otherThreads.push_back(std::move(read));
    }

    void Act()
    {
        // Disarmed first, because both ways on from here can enter the host's code again, through
        // a release or through the setter, and the action must happen once.
        m_armed = false;
        if (m_action != Action::LetGo) {
            m_call.replaceMember(m_action);
            return;
        }
        // Kept just as an address to compare with the blocks taken back; it is not followed once
        // the reference is gone.
        const void* const inside = m_call.library.Get();
        // If the method holds a reference to its own object, the object survives this and its
        // memory cannot be among the blocks taken next. If not, the object is freed here, in the
        // middle of its method.
        m_call.library = nullptr;
        m_takenBack.emplace(m_case.objectSize);
        m_tookBack = m_takenBack->Holds(inside);
        // Asked while the method is still on the stack. An S_OK would allow the host to unload the
        // library with code of it yet to return to.
        m_unloadableInside = CanUnloadNow();
    }

    const Case& m_case;
    const Action m_action;
    const size_t m_at;
    Call m_call;
    bool m_armed = false;
    size_t m_calls = 0;
    std::optional<TakenBack> m_takenBack;
    bool m_tookBack = false;
    // Starts as S_FALSE, so runs in which the host does not let go pass the check in Make.
    HRESULT m_unloadableInside = S_FALSE;
    // Without a reference of its own. It is set only in the run without an action, in which
    // `library` is held until the call is over and the readers are joined.
    IReportRenderBase* m_sharedRenderer = nullptr;
    std::vector<std::future<HRESULT>> m_otherThreads;
    bool m_lockedOut = false;
};

// The first run finds out how many calls there are, and then each action is tried at each of them.
// A method with 3 calls gives 3 runs, or 9 if it has a member to replace or clear.
Outcome Sweep(const Case& which)
{
    Outcome outcome;
    {
        // Declared before the Run so that it also covers the run's destruction; the same order is
        // kept in the loop below.
        const CrashCase counting(which.name + ", counting");
        Run counted(which, Action::LetGo, 0);
        if (std::string wrong = counted.Make(); !wrong.empty())
            outcome.faults.push_back(which.name + " without an action: " + wrong);
        outcome.calls = counted.Calls();
        outcome.hasMember = counted.HasMember();
        // Flushed at once, so that the count is already printed if a later run takes the process
        // down.
        std::cout << which.name << ": " << outcome.calls << " calls into the host's code." << std::endl;
    }
    for (const Action action : {Action::LetGo, Action::Replace, Action::Clear}) {
        // Both remaining actions need replaceMember, so the sweep can end here instead of going on
        // to the next action.
        if (action != Action::LetGo && !outcome.hasMember)
            break;
        for (size_t at = 1; at <= outcome.calls; ++at) {
            std::ostringstream name;
            name << which.name << ", " << kActionNames[static_cast<int>(action)] << " at call " << at;
            const CrashCase named(name.str());
            Run run(which, action, at);
            const std::string wrong = run.Make();
            ++outcome.runs;
            // Adds 1 for a run in which the object's memory came back, else 0; the test prints the
            // sum.
            outcome.takenBack += run.TookBack();
            if (!wrong.empty())
                outcome.faults.push_back(name.str() + ": " + wrong);
        }
    }
    return outcome;
}

// GoogleTest finds this by the type's namespace and uses it to show the parameter; without it, a
// Case would be printed as raw bytes.
void PrintTo(const Case& which, std::ostream* out)
{
    *out << which.name;
}

class ReleasedInCall : public testing::TestWithParam<Case> {};

TEST_P(ReleasedInCall, KeepsWhatTheMethodStillUses)
{
    const Case& which = GetParam();
    const Outcome outcome = Sweep(which);
    EXPECT_THAT(outcome.faults, testing::IsEmpty());
    // With no calls counted there would be no runs and so no faults, and the test would pass
    // without having tried anything. The floor rules that out, and both expectations are reported
    // even if the first fails.
    EXPECT_GE(outcome.calls, which.floor);
    std::cout << which.name << ": " << outcome.runs << " runs, the freed object's memory taken back in "
              << outcome.takenBack << ".\n";
}

std::string NameOf(const testing::TestParamInfo<Case>& info)
{
    // GoogleTest accepts only letters, digits and underscores here, whereas the names of the cases
    // have spaces and apostrophes. The results must also differ from one another, so two cases
    // should not have the same name.
    return TestNameOf(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, ReleasedInCall, testing::ValuesIn(AllCalls()), NameOf);

} // namespace
} // namespace folvane::test
