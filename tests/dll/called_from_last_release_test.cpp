// A sweep over every class of the library that holds a host's object, for every member through which it holds one:
// the host's object, held by nothing but its owner, keeps a pointer to the owner that it does not count and calls a
// method of the owner from its last Release, which comes while the owner is being released; for every method of
// the owner. The call must find its owner whole and leave nothing behind: no process ends, a render fails, and every
// host's object and every object of the library goes, once.

#include "dll/host_code.h"

#include "framework/event_helper.h"

#include <optional>

namespace folvane::test {
namespace {

/// What one run shares with the host's objects that it made.
struct Host {
    /// The owner's identity, not counted.
    IUnknown* owner = nullptr;
    bool ownerGone = false;
    /// The method of this run, called from the last Release of the host's object that the owner holds.
    std::function<HRESULT()> callOwner;
    std::optional<HRESULT> answer;
    int lastReleases = 0;
    std::vector<std::string> faults;
};

/// The host's object that the owner holds: its last Release calls the owner.
template <class Object>
ComPtr<CountedObject<Object>> Calling(Host& host)
{
    auto object = MakeCounted<Object>();
    object->lastRelease = [&host] {
        ++host.lastReleases;
        if (host.ownerGone)
            host.faults.push_back("the host's object went only after its owner");
        else if (host.callOwner)
            host.answer = host.callOwner();
    };
    return object;
}

/// A host's object handed to the owner's method: its last Release checks that the owner is still whole.
template <class Object>
ComPtr<CountedObject<Object>> Probe(Host& host)
{
    auto object = MakeCounted<Object>();
    object->lastRelease = [&host] {
        if (host.ownerGone) {
            host.faults.push_back("an object handed to the owner while it was released outlived it");
            return;
        }
        host.owner->AddRef();
        host.owner->Release();
    };
    return object;
}

/// The engine's subreport context, which the page information keeps.
class HostsContext : public Dual<IOTVSubreportContext>, public CallCounter {
public:
    using InterfaceMap = Interfaces<IOTVSubreportContext>;
};

/// Keeps the first event-property object of one event, as a script host may.
class KeepingSink : public DispatchSink {
public:
    KeepingSink(EventId event, ComPtr<IUnknown>& kept) : m_event(event), m_kept(kept) {}

private:
    HRESULT OnEvent(const Event& event) override
    {
        if (event.id == m_event && !m_kept)
            m_kept = event.Context<IUnknown>();
        return S_OK;
    }

    const EventId m_event;
    ComPtr<IUnknown>& m_kept;
};

/// One way in which a class holds a host's object.
struct Holding {
    std::string name;
    /// Makes the owner, which then holds the host's calling object alone, and gives the host's only reference to it.
    std::function<ComPtr<IUnknown>(Host&)> make;
    /// Made and let go of from inside another renderer's render, which keeps what a setter replaces meanwhile.
    bool duringRender = false;
};

/// One method of the owner, called with the host's objects that it takes; what it hands out goes at once.
struct Method {
    std::string name;
    std::function<HRESULT(IUnknown& owner, Host& host)> call;
};

// The methods of the owner: every function of its type information, called through `Invoke` as a script calls it,
// and those of its interfaces outside the type library, called through their tables.

enum class Argument { Number, Real, Flag, Text, Content, Dispatch, Writer, Device, Manager, Null, OutNumber, OutText };

Argument ArgumentFor(ITypeInfo& info, const TYPEDESC& type)
{
    switch (type.vt) {
    case VT_BSTR:
        return Argument::Text;
    case VT_BOOL:
        return Argument::Flag;
    case VT_R4:
    case VT_R8:
        return Argument::Real;
    case VT_UNKNOWN:
        return Argument::Content;
    case VT_DISPATCH:
        return Argument::Dispatch;
    case VT_PTR:
        break;
    default:
        return Argument::Number;
    }
    const TYPEDESC& target = *type.lptdesc;
    if (target.vt == VT_BSTR)
        return Argument::OutText;
    if (target.vt != VT_USERDEFINED)
        return target.vt == VT_UNKNOWN || target.vt == VT_DISPATCH ? Argument::Null : Argument::OutNumber;
    ComPtr<ITypeInfo> referred;
    CheckHResult(info.GetRefTypeInfo(target.hreftype, referred.Put()));
    TYPEATTR* attributes = nullptr;
    CheckHResult(referred->GetTypeAttr(&attributes));
    const GUID iid = attributes->guid;
    const TYPEKIND kind = attributes->typekind;
    referred->ReleaseTypeAttr(attributes);
    if (kind == TKIND_ENUM || kind == TKIND_ALIAS)
        return Argument::OutNumber;
    if (iid == __uuidof(ITavirelHTMLTextWriter))
        return Argument::Writer;
    if (iid == __uuidof(ITavirelReportDeviceInfo))
        return Argument::Device;
    if (iid == __uuidof(IStyleSheetManager))
        return Argument::Manager;
    return Argument::Null;
}

struct DispatchCall {
    MEMBERID member;
    WORD flags;
    std::vector<Argument> arguments;
};

/// Calls one function through `Invoke`, with the host's objects where it takes objects.
HRESULT InvokeWith(IUnknown& owner, Host& host, const DispatchCall& call)
{
    std::vector<Variant> arguments(call.arguments.size());
    std::vector<VARIANT> outs(call.arguments.size());
    for (size_t index = 0; index < call.arguments.size(); ++index) {
        // Dispatch takes its arguments last first.
        VARIANT& argument = arguments[call.arguments.size() - 1 - index];
        // The argument holds the probe's only reference.
        auto object = [&](auto probe) {
            argument.vt = VT_DISPATCH;
            argument.pdispVal = probe.Detach()->Identity();
        };
        switch (call.arguments[index]) {
        case Argument::Number:
            argument.vt = VT_I4;
            argument.lVal = 0;
            break;
        case Argument::Real:
            argument.vt = VT_R8;
            argument.dblVal = 1;
            break;
        case Argument::Flag:
            argument.vt = VT_BOOL;
            argument.boolVal = VARIANT_TRUE;
            break;
        case Argument::Text:
            argument.vt = VT_BSTR;
            argument.bstrVal = SysAllocString(L"1");
            break;
        case Argument::Content:
            argument.vt = VT_UNKNOWN;
            argument.punkVal = MakePage({.sections = {{.objects = {Field({.text = L"North"})}}}}).Detach();
            break;
        case Argument::Dispatch:
            object(Probe<HostsValue>(host));
            break;
        case Argument::Writer:
            object(Probe<HostsWriter>(host));
            break;
        case Argument::Device:
            object(Probe<HostsDevice>(host));
            break;
        case Argument::Manager:
            object(Probe<HostsStyleSheetManager>(host));
            break;
        case Argument::Null:
            argument.vt = VT_DISPATCH;
            argument.pdispVal = nullptr;
            break;
        case Argument::OutNumber:
            argument.vt = VT_BYREF | VT_I4;
            argument.plVal = &outs[index].lVal;
            break;
        case Argument::OutText:
            outs[index].vt = VT_BSTR;
            argument.vt = VT_BYREF | VT_BSTR;
            argument.pbstrVal = &outs[index].bstrVal;
            break;
        }
    }
    DISPID named = DISPID_PROPERTYPUT;
    const bool isPut = call.flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    DISPPARAMS parameters{.rgvarg = arguments.data(),
                          .rgdispidNamedArgs = isPut ? &named : nullptr,
                          .cArgs = static_cast<UINT>(arguments.size()),
                          .cNamedArgs = isPut ? 1u : 0u};
    Variant result;
    EXCEPINFO exception{};
    const HRESULT answer = Require<IDispatch>(&owner)->Invoke(call.member, IID_NULL, LOCALE_USER_DEFAULT, call.flags,
                                                              &parameters, &result, &exception, nullptr);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    for (VARIANT& out : outs)
        VariantClear(&out);
    return answer;
}

/// Every function of `info` and of the interfaces that it derives from, but those of IUnknown and IDispatch.
void AddDispatchMethods(ITypeInfo& info, std::vector<Method>& methods)
{
    TYPEATTR* attributes = nullptr;
    CheckHResult(info.GetTypeAttr(&attributes));
    const WORD functions = attributes->cFuncs;
    const bool hasBase = attributes->typekind == TKIND_INTERFACE && attributes->cImplTypes > 0;
    info.ReleaseTypeAttr(attributes);
    if (hasBase) {
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> base;
        CheckHResult(info.GetRefTypeOfImplType(0, &reference));
        CheckHResult(info.GetRefTypeInfo(reference, base.Put()));
        Bstr baseName;
        CheckHResult(base->GetDocumentation(MEMBERID_NIL, baseName.Put(), nullptr, nullptr, nullptr));
        if (baseName.View() != L"IDispatch")
            AddDispatchMethods(*base, methods);
    }
    for (UINT index = 0; index < functions; ++index) {
        FUNCDESC* function = nullptr;
        CheckHResult(info.GetFuncDesc(index, &function));
        Bstr name;
        CheckHResult(info.GetDocumentation(function->memid, name.Put(), nullptr, nullptr, nullptr));
        DispatchCall call{function->memid, static_cast<WORD>(function->invkind), {}};
        for (SHORT parameter = 0; parameter < function->cParams; ++parameter) {
            const ELEMDESC& element = function->lprgelemdescParam[parameter];
            if (!(element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL))
                call.arguments.push_back(ArgumentFor(info, element.tdesc));
        }
        const bool restricted = function->wFuncFlags & FUNCFLAG_FRESTRICTED;
        info.ReleaseFuncDesc(function);
        if (restricted)
            continue;
        const char* kind = call.flags == DISPATCH_PROPERTYGET   ? "get "
                           : call.flags == DISPATCH_METHOD      ? ""
                           : call.flags == DISPATCH_PROPERTYPUT ? "put "
                                                                : "putref ";
        methods.push_back({kind + Comparable(name.View()),
                           [call](IUnknown& owner, Host& host) { return InvokeWith(owner, host, call); }});
    }
}

/// Hands out what `get` gave, which goes at once.
template <class Interface, class Out>
Method Getter(std::string name, HRESULT (STDMETHODCALLTYPE Interface::*get)(Out**))
{
    return {std::move(name), [get](IUnknown& owner, Host&) {
                ComPtr<Out> out;
                return (Require<Interface>(&owner).Get()->*get)(out.Put());
            }};
}

template <class Enumeration, class Raw>
void AddEnumeratorMethods(std::vector<Method>& methods, void (*free)(Raw&))
{
    methods.push_back({"Next", [free](IUnknown& owner, Host&) {
                           Raw raw{};
                           ULONG fetched = 0;
                           const HRESULT answer = Require<Enumeration>(&owner)->Next(1, &raw, &fetched);
                           if (fetched == 1)
                               free(raw);
                           return answer;
                       }});
    methods.push_back({"Skip", [](IUnknown& owner, Host&) { return Require<Enumeration>(&owner)->Skip(1); }});
    methods.push_back({"Reset", [](IUnknown& owner, Host&) { return Require<Enumeration>(&owner)->Reset(); }});
    methods.push_back(Getter("Clone", &Enumeration::Clone));
}

/// The owner's first connection point, which a method reaches through the container.
ComPtr<IConnectionPoint> FirstPoint(IUnknown& owner)
{
    ComPtr<IEnumConnectionPoints> points;
    CheckHResult(Require<IConnectionPointContainer>(&owner)->EnumConnectionPoints(points.Put()));
    ComPtr<IConnectionPoint> point;
    ULONG fetched = 0;
    CheckHResult(points->Next(1, point.Put(), &fetched));
    return point;
}

void AddConnectionMethods(std::vector<Method>& methods)
{
    methods.push_back(Getter("EnumConnectionPoints", &IConnectionPointContainer::EnumConnectionPoints));
    methods.push_back({"FindConnectionPoint", [](IUnknown& owner, Host&) {
                           ComPtr<IConnectionPoint> point;
                           return Require<IConnectionPointContainer>(&owner)->FindConnectionPoint(DIID__IFolvaneEvents,
                                                                                                  point.Put());
                       }});
    methods.push_back({"its connection point's Advise", [](IUnknown& owner, Host& host) {
                           DWORD cookie = 0;
                           const auto point = FirstPoint(owner);
                           return point ? point->Advise(Probe<HostsSink>(host)->Identity(), &cookie) : S_FALSE;
                       }});
    methods.push_back({"its connection point's Unadvise", [](IUnknown& owner, Host&) {
                           const auto point = FirstPoint(owner);
                           return point ? point->Unadvise(1) : S_FALSE;
                       }});
    methods.push_back({"its connection point's EnumConnections", [](IUnknown& owner, Host&) {
                           const auto point = FirstPoint(owner);
                           ComPtr<IEnumConnections> connections;
                           return point ? point->EnumConnections(connections.Put()) : S_FALSE;
                       }});
    methods.push_back({"its connection point's GetConnectionPointContainer", [](IUnknown& owner, Host&) {
                           const auto point = FirstPoint(owner);
                           ComPtr<IConnectionPointContainer> container;
                           return point ? point->GetConnectionPointContainer(container.Put()) : S_FALSE;
                       }});
}

void AddEventHelperMethods(std::vector<Method>& methods)
{
    using Helper = IRenderObjectEventHelper;
    methods.push_back({"HasEventSinks", [](IUnknown& owner, Host&) {
                           bool hasSinks = false;
                           return Require<Helper>(&owner)->HasEventSinks(&hasSinks);
                       }});
    auto fire = [&methods](std::string name, auto event) {
        methods.push_back({std::move(name), [event](IUnknown& owner, Host&) {
                               return (Require<Helper>(&owner).Get()->*event)(nullptr);
                           }});
    };
    fire("FireBeforeRenderObject", &Helper::FireBeforeRenderObject);
    fire("FireAfterRenderObject", &Helper::FireAfterRenderObject);
    fire("FireBeforeRenderObjectTag", &Helper::FireBeforeRenderObjectTag);
    fire("FireAfterRenderObjectTag", &Helper::FireAfterRenderObjectTag);
    fire("FireBeforeCloseReportObjectTag", &Helper::FireBeforeCloseReportObjectTag);
    fire("FireBeforeRenderDetailTag", &Helper::FireBeforeRenderDetailTag);
    fire("FireAfterRenderDetailTag", &Helper::FireAfterRenderDetailTag);
    methods.push_back({"FireBeforeRenderDrilldown", [](IUnknown& owner, Host&) {
                           Bstr value(L"drill");
                           return Require<Helper>(&owner)->FireBeforeRenderDrilldown(value.Address());
                       }});
    fire("FireBeforeRenderReportPartBookmark", &Helper::FireBeforeRenderReportPartBookmark);
}

/// Every method of the owner, read from a live one.
std::vector<Method> MethodsOf(IUnknown& owner)
{
    std::vector<Method> methods = {
        {"QueryInterface", [](IUnknown& owner, Host&) { return Query<IDispatch>(&owner) ? S_OK : E_NOINTERFACE; }},
        {"AddRef and Release",
         [](IUnknown& owner, Host&) {
             owner.AddRef();
             owner.Release();
             return S_OK;
         }},
    };
    if (const auto dispatch = Query<IDispatch>(&owner)) {
        ComPtr<ITypeInfo> info;
        CheckHResult(dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Put()));
        AddDispatchMethods(*info, methods);
    }
    if (const auto errors = Query<ISupportErrorInfo>(&owner)) {
        methods.push_back({"InterfaceSupportsErrorInfo", [](IUnknown& owner, Host&) {
                               return Require<ISupportErrorInfo>(&owner)->InterfaceSupportsErrorInfo(
                                   __uuidof(IReportRenderBase));
                           }});
    }
    if (Query<IConnectionPointContainer>(&owner))
        AddConnectionMethods(methods);
    if (Query<IRenderObjectEventHelper>(&owner))
        AddEventHelperMethods(methods);
    if (Query<IEnumConnections>(&owner))
        AddEnumeratorMethods<IEnumConnections, CONNECTDATA>(methods, [](CONNECTDATA& data) { data.pUnk->Release(); });
    if (Query<IEnumConnectionPoints>(&owner))
        AddEnumeratorMethods<IEnumConnectionPoints, IConnectionPoint*>(
            methods, [](IConnectionPoint*& point) { point->Release(); });
    return methods;
}

// The classes and their members.

void Connect(IUnknown& owner, IUnknown& sink)
{
    const auto point = FirstPoint(owner);
    DWORD cookie = 0;
    CheckHResult(point->Advise(&sink, &cookie));
}

struct Renderer {
    std::string name;
    const CLSID& clsid;
    bool hasEvents = false;
    bool isContent = false;
};

const Renderer kRenderers[] = {
    {"page renderer", CLSID_ReportPageRenderer, true, true},
    {"report-parts renderer", CLSID_ReportPartsRenderer, true, true},
    {"smart-tag renderer", CLSID_ReportSmartTagRenderer, true, true},
    {"mobile renderer", CLSID_ReportMobileRenderer, false, true},
    {"group tree renderer", CLSID_ReportGroupTreeRenderer, true},
    {"toolbar renderer", CLSID_ToolbarRenderer, true},
    {"menu toolbar renderer", CLSID_MenuToolbarRenderer, true},
    {"grid renderer", CLSID_TVGridRenderer, true},
    {"credits renderer", CLSID_CreditsRenderer},
    {"export dialog", CLSID_ExportDialogRenderer},
    {"print dialog", CLSID_PrintDialogRenderer},
    {"record export dialog", CLSID_ExportRecordDialogRenderer},
};

/// The renderer holds the host's object that `give` hands it.
template <class Object, class Give>
Holding RendererHolding(const Renderer& renderer, std::string member, Give give)
{
    return {renderer.name + "'s " + member, [clsid = &renderer.clsid, give](Host& host) {
                const auto owner = Create<IUnknown>(*clsid);
                give(*owner, *Calling<Object>(host));
                return owner;
            }};
}

/// A page whose subreport context is the host's calling object.
ComPtr<IReportPageContent> PageWithContext(Host& host)
{
    return MakePage({.subreportContext = Calling<HostsContext>(host)->Identity(),
                     .sections = {{.objects = {Field({.text = L"North"})}}}});
}

/// Renders a page with the host's writer, and keeps the event-property object of `event`.
Holding EventPropertiesHolding(std::string name, EventId event)
{
    return {name + " properties' Writer", [event](Host& host) {
                ComPtr<IUnknown> kept;
                {
                    const auto renderer = Create<IReportRenderBase>(CLSID_ReportPageRenderer);
                    CheckHResult(renderer->put_HTMLTextWriter(Calling<HostsWriter>(host).Get()));
                    Connect(*renderer, *MakeObject<KeepingSink>(event, kept));
                    Rendered(renderer, MakePage({.sections = {{.objects = {Field({.text = L"North"})}}}}));
                }
                if (!kept)
                    ADD_FAILURE() << "no event-property object to keep";
                return kept;
            }};
}

/// The host's object replaced while another renderer renders, so that the render keeps it until it ends.
template <class Object, class Interface, class Member>
Holding ReplacedDuringRender(const Renderer& renderer, std::string member,
                             HRESULT (STDMETHODCALLTYPE Interface::*put)(Member*))
{
    return {renderer.name + "'s " + member + " replaced during a render",
            [clsid = &renderer.clsid, put](Host& host) {
                const auto owner = Create<Interface>(*clsid);
                CheckHResult((owner.Get()->*put)(Calling<Object>(host).Get()));
                CheckHResult((owner.Get()->*put)(nullptr));
                return ComPtr<IUnknown>(owner);
            },
            true};
}

std::vector<Holding> AllHoldings()
{
    std::vector<Holding> holdings;
    for (const Renderer& renderer : kRenderers) {
        // The credits renderer, which hosts may share between threads, lets go of what it replaced at once.
        if (&renderer.clsid != &CLSID_CreditsRenderer) {
            holdings.push_back(ReplacedDuringRender<HostsDevice>(renderer, "Device", &IReportRenderBase::put_Device));
            holdings.push_back(
                ReplacedDuringRender<HostsWriter>(renderer, "HTMLTextWriter", &IReportRenderBase::put_HTMLTextWriter));
        }
        if (renderer.isContent) {
            holdings.push_back(ReplacedDuringRender<HostsStyleSheetManager>(
                renderer, "StyleSheetManager", &IReportContentRenderer::put_StyleSheetManager));
        }
        holdings.push_back(RendererHolding<HostsDevice>(renderer, "Device", [](IUnknown& owner, auto& device) {
            CheckHResult(Require<IReportRenderBase>(&owner)->put_Device(&device));
        }));
        holdings.push_back(RendererHolding<HostsWriter>(renderer, "HTMLTextWriter", [](IUnknown& owner, auto& writer) {
            CheckHResult(Require<IReportRenderBase>(&owner)->put_HTMLTextWriter(&writer));
        }));
        if (renderer.hasEvents) {
            holdings.push_back(RendererHolding<HostsSink>(
                renderer, "sink", [](IUnknown& owner, auto& sink) { Connect(owner, *sink.Identity()); }));
        }
        if (renderer.isContent) {
            holdings.push_back(RendererHolding<HostsStyleSheetManager>(
                renderer, "StyleSheetManager", [](IUnknown& owner, auto& manager) {
                    CheckHResult(Require<IReportContentRenderer>(&owner)->put_StyleSheetManager(&manager));
                }));
        }
    }
    holdings.push_back(
        RendererHolding<HostsValue>(kRenderers[9], "AvailableFormats", [](IUnknown& owner, auto& formats) {
            CheckHResult(Require<IExportDialogRenderer>(&owner)->put_AvailableFormats(formats.Identity()));
        }));
    holdings.push_back(ReplacedDuringRender<HostsValue>(kRenderers[9], "AvailableFormats",
                                                        &IExportDialogRenderer::put_AvailableFormats));
    holdings.push_back({"page renderer's PageInfo", [](Host& host) {
                            const auto owner = Create<IReportRenderBase>(CLSID_ReportPageRenderer);
                            Rendered(owner, PageWithContext(host));
                            return ComPtr<IUnknown>(owner);
                        }});
    holdings.push_back({"page information's SubreportContext", [](Host& host) {
                            const auto renderer = Create<IReportPageRenderer>(CLSID_ReportPageRenderer);
                            Rendered(Require<IReportRenderBase>(renderer), PageWithContext(host));
                            ComPtr<IOTVPageInfo> owner;
                            CheckHResult(renderer->get_PageInfo(owner.Put()));
                            return ComPtr<IUnknown>(owner);
                        }});
    holdings.push_back({"style sheet manager's sink", [](Host& host) {
                            const auto owner = Create<IUnknown>(CLSID_StyleSheetManager);
                            Connect(*owner, *Calling<HostsSink>(host)->Identity());
                            return owner;
                        }});
    holdings.push_back(EventPropertiesHolding("BeforeRenderObject", EventId::BeforeRenderObject));
    holdings.push_back(EventPropertiesHolding("AfterRenderObject", EventId::AfterRenderObject));
    holdings.push_back(EventPropertiesHolding("BeforeRenderObjectTag", EventId::BeforeRenderObjectTag));
    holdings.push_back(EventPropertiesHolding("BeforeRenderDetailTag", EventId::BeforeRenderDetailTag));
    holdings.push_back({"connections enumerator's sink", [](Host& host) {
                            const auto point = FirstPoint(*Create<IUnknown>(CLSID_ReportPageRenderer));
                            DWORD cookie = 0;
                            CheckHResult(point->Advise(Calling<HostsSink>(host)->Identity(), &cookie));
                            ComPtr<IEnumConnections> owner;
                            CheckHResult(point->EnumConnections(owner.Put()));
                            CheckHResult(point->Unadvise(cookie));
                            return ComPtr<IUnknown>(owner);
                        }});
    holdings.push_back({"connection points enumerator's renderer's Device", [](Host& host) {
                            const auto renderer = Create<IReportRenderBase>(CLSID_ReportPageRenderer);
                            CheckHResult(renderer->put_Device(Calling<HostsDevice>(host).Get()));
                            ComPtr<IEnumConnectionPoints> owner;
                            CheckHResult(
                                Require<IConnectionPointContainer>(renderer)->EnumConnectionPoints(owner.Put()));
                            return ComPtr<IUnknown>(owner);
                        }});
    return holdings;
}

/// One run: the owner made and let go of, with `method` called from its host object's last Release.
std::vector<std::string> RunOnce(const Holding& holding, const Method* method)
{
    const long locks = Module().GetLockCount();
    const long engineObjects = LiveObjects();
    Host host;
    auto makeAndLetGo = [&] {
        ComPtr<IUnknown> owner = Query<IUnknown>(holding.make(host));
        host.owner = owner.Get();
        if (method) {
            host.callOwner = [&host, method] {
                const HRESULT answer = method->call(*host.owner, host);
                SetErrorInfo(0, nullptr);
                return answer;
            };
        }
        owner = nullptr;
        host.ownerGone = true;
    };
    if (holding.duringRender) {
        const auto outer = Create<IReportRenderBase>(CLSID_ReportPageRenderer);
        std::vector<EventId> heard;
        Advise(*outer, *MakeObject<LettingGoSink>(heard, makeAndLetGo));
        Rendered(outer, MakePage());
    } else {
        makeAndLetGo();
    }
    std::vector<std::string> faults = std::move(host.faults);
    if (!host.ownerGone)
        faults.push_back("the owner was not let go of");
    if (host.lastReleases != 1)
        faults.push_back("the host's object went " + std::to_string(host.lastReleases) + " times with its owner");
    if (method && !host.answer)
        faults.push_back("the method was not called");
    if (method && method->name == "Render" && host.answer && SUCCEEDED(*host.answer))
        faults.push_back("rendered while it was being released");
    if (const HRESULT unload = CanUnloadNow(); unload != S_OK)
        faults.push_back("objects of the library are left");
    if (Module().GetLockCount() != locks)
        faults.push_back("host's objects are left");
    if (LiveObjects() != engineObjects)
        faults.push_back("engine objects are left");
    return faults;
}

void PrintTo(const Holding& holding, std::ostream* out)
{
    *out << holding.name;
}

class CalledFromLastRelease : public testing::TestWithParam<Holding> {};

TEST_P(CalledFromLastRelease, FindsItsOwnerWholeAndLeavesNothing)
{
    const Holding& holding = GetParam();
    std::vector<Method> methods;
    {
        const CrashCase counting(holding.name + ", no call");
        Host host;
        {
            const auto owner = holding.make(host);
            methods = MethodsOf(*owner);
        }
        EXPECT_THAT(RunOnce(holding, nullptr), testing::IsEmpty());
    }
    std::vector<std::string> faults;
    for (const Method& method : methods) {
        const std::string name = holding.name + ", " + method.name;
        const CrashCase called(name);
        for (const std::string& fault : RunOnce(holding, &method))
            faults.push_back(name + ": " + fault);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    std::cout << holding.name << ": " << methods.size() << " methods.\n";
}

std::string NameOf(const testing::TestParamInfo<Holding>& info)
{
    return TestNameOf(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(EveryMember, CalledFromLastRelease, testing::ValuesIn(AllHoldings()), NameOf);

} // namespace
} // namespace folvane::test
