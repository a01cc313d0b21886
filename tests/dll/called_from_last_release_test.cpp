// A sweep over every class of the library that holds a host's object, for every member through which it holds one:
// the host's object, held by nothing but its owner, keeps a pointer to the owner that it does not count and calls a
// method of the owner from its last Release, which comes while the owner is being released; for every method of
// the owner. The call must find its owner whole and leave nothing behind: no process ends, a render fails, and every
// host's object and every object of the library goes, once. That holds too for a host's object that a render keeps
// for its owner, when the end of that render is what lets go of the owner.

#include "dll/host_code.h"

#include "com/type_library.h"
#include "framework/event_helper.h"

#include <optional>
#include <type_traits>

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

/// The last Release of the host's object that the owner holds: it calls the owner.
std::function<void()> CallsOwner(Host& host)
{
    return [&host] {
        ++host.lastReleases;
        if (host.ownerGone)
            host.faults.push_back("the host's object went only after its owner");
        else if (host.callOwner)
            host.answer = host.callOwner();
    };
}

template <class Object>
ComPtr<CountedObject<Object>> Calling(Host& host)
{
    auto object = MakeCounted<Object>();
    object->lastRelease = CallsOwner(host);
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
    /// The owner's last reference is in a host's object that the render keeps too, so that the render's end lets go
    /// of the owner, with its host's object still kept; that object sets `ownerGone`.
    bool goesWithTheRender = false;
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

struct Function {
    std::string name;
    DispatchCall call;
};

/// Every function of `info` and of the interfaces that it derives from, but those of IUnknown and IDispatch and the
/// restricted ones.
void AddFunctions(ITypeInfo& info, std::vector<Function>& functions)
{
    TYPEATTR* attributes = nullptr;
    CheckHResult(info.GetTypeAttr(&attributes));
    const WORD count = attributes->cFuncs;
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
            AddFunctions(*base, functions);
    }
    for (UINT index = 0; index < count; ++index) {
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
        if (!restricted)
            functions.push_back({Comparable(name.View()), std::move(call)});
    }
}

std::vector<Function> FunctionsOf(ITypeInfo& info)
{
    std::vector<Function> functions;
    AddFunctions(info, functions);
    return functions;
}

void AddDispatchMethods(ITypeInfo& info, std::vector<Method>& methods)
{
    for (Function& function : FunctionsOf(info)) {
        const WORD flags = function.call.flags;
        const char* kind = flags == DISPATCH_PROPERTYGET   ? "get "
                           : flags == DISPATCH_METHOD      ? ""
                           : flags == DISPATCH_PROPERTYPUT ? "put "
                                                           : "putref ";
        methods.push_back({kind + function.name, [call = std::move(function.call)](IUnknown& owner, Host& host) {
                               return InvokeWith(owner, host, call);
                           }});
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

// The members through which a class takes a host's object, read from the type library, each replaced while another
// renderer renders, so that the render keeps the old object until it ends.

/// A member of a class that takes one of the host's objects.
struct ObjectMember {
    std::string name;
    DispatchCall put;
};

struct ClassTakingObjects {
    std::string name;
    CLSID clsid;
    std::vector<ObjectMember> members;
};

bool IsObject(Argument argument)
{
    switch (argument) {
    case Argument::Content:
    case Argument::Dispatch:
    case Argument::Writer:
    case Argument::Device:
    case Argument::Manager:
    case Argument::Null:
        return true;
    default:
        return false;
    }
}

/// The interface that describes the vtable of the class's default interface, so that its bases can be walked.
ComPtr<ITypeInfo> DefaultInterfaceOf(ITypeInfo& coclass, WORD interfaces)
{
    for (UINT index = 0; index < interfaces; ++index) {
        INT flags = 0;
        CheckHResult(coclass.GetImplTypeFlags(index, &flags));
        if (!(flags & IMPLTYPEFLAG_FDEFAULT) || (flags & IMPLTYPEFLAG_FSOURCE))
            continue;
        HREFTYPE reference = 0;
        ComPtr<ITypeInfo> found;
        CheckHResult(coclass.GetRefTypeOfImplType(index, &reference));
        CheckHResult(coclass.GetRefTypeInfo(reference, found.Put()));
        // A dual interface is found as its dispatch form, whose vtable form is at -1.
        ComPtr<ITypeInfo> vtable;
        if (SUCCEEDED(found->GetRefTypeOfImplType(-1, &reference)) &&
            SUCCEEDED(found->GetRefTypeInfo(reference, vtable.Put())))
            return vtable;
        return found;
    }
    return nullptr;
}

/// Every class that a host can create, with every put of its default interface that takes one object.
std::vector<ClassTakingObjects> ClassesTakingObjects()
{
    const ComPtr<ITypeLib> library = LoadOwnTypeLibrary();
    std::vector<ClassTakingObjects> classes;
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        TYPEKIND kind;
        if (library->GetTypeInfoType(index, &kind) != S_OK || kind != TKIND_COCLASS)
            continue;
        ComPtr<ITypeInfo> coclass;
        CheckHResult(library->GetTypeInfo(index, coclass.Put()));
        TYPEATTR* attributes = nullptr;
        CheckHResult(coclass->GetTypeAttr(&attributes));
        const CLSID clsid = attributes->guid;
        const bool creatable = attributes->wTypeFlags & TYPEFLAG_FCANCREATE;
        const WORD interfaces = attributes->cImplTypes;
        coclass->ReleaseTypeAttr(attributes);
        const ComPtr<ITypeInfo> main = DefaultInterfaceOf(*coclass, interfaces);
        if (!creatable || !main)
            continue;
        Bstr name;
        CheckHResult(library->GetDocumentation(static_cast<INT>(index), name.Put(), nullptr, nullptr, nullptr));
        ClassTakingObjects taking{Comparable(name.View()), clsid, {}};
        for (Function& function : FunctionsOf(*main)) {
            const auto& arguments = function.call.arguments;
            const bool isPut = function.call.flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
            if (isPut && arguments.size() == 1 && IsObject(arguments[0]))
                taking.members.push_back({function.name, std::move(function.call)});
        }
        if (!taking.members.empty())
            classes.push_back(std::move(taking));
    }
    return classes;
}

/// Puts `value` through dispatch, as a script does.
void PutObject(IUnknown& owner, const ObjectMember& member, IDispatch* value)
{
    VARIANT argument{};
    argument.vt = VT_DISPATCH;
    argument.pdispVal = value;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{.rgvarg = &argument, .rgdispidNamedArgs = &named, .cArgs = 1, .cNamedArgs = 1};
    CheckHResult(Require<IDispatch>(&owner)->Invoke(member.put.member, IID_NULL, LOCALE_USER_DEFAULT, member.put.flags,
                                                    &parameters, nullptr, nullptr, nullptr));
}

/// A host's object that `member` takes, whose last Release runs `lastRelease`.
ComPtr<IDispatch> HostsObjectFor(const ObjectMember& member, std::function<void()> lastRelease)
{
    auto made = [&]<class Object>(std::type_identity<Object>) -> ComPtr<IDispatch> {
        auto object = MakeCounted<Object>();
        object->lastRelease = std::move(lastRelease);
        return object->Identity();
    };
    switch (member.put.arguments[0]) {
    case Argument::Writer:
        return made(std::type_identity<HostsWriter>{});
    case Argument::Device:
        return made(std::type_identity<HostsDevice>{});
    case Argument::Manager:
        return made(std::type_identity<HostsStyleSheetManager>{});
    case Argument::Dispatch:
        return made(std::type_identity<HostsValue>{});
    default:
        ADD_FAILURE() << "no host's object of the kind that " << member.name << " takes";
        return nullptr;
    }
}

/// The owner made with its host's calling object set through `member` and replaced by none.
ComPtr<IUnknown> WithReplacedObject(const CLSID& clsid, const ObjectMember& member, Host& host)
{
    const auto owner = Create<IUnknown>(clsid);
    PutObject(*owner, member, HostsObjectFor(member, CallsOwner(host)).Get());
    PutObject(*owner, member, nullptr);
    return owner;
}

/// Each member of each class that takes a host's object, replaced during a render: once let go of by the host
/// meanwhile, and once let go of only by the render's end. For that the owner's last reference is in a host's object
/// that is kept for it too, newer than the calling one: set through the next member, or the same where it has one.
void AddReplacedDuringRender(std::vector<Holding>& holdings)
{
    for (const ClassTakingObjects& owning : ClassesTakingObjects()) {
        for (size_t index = 0; index < owning.members.size(); ++index) {
            const ObjectMember& member = owning.members[index];
            const ObjectMember& holder = owning.members[(index + 1) % owning.members.size()];
            const std::string name = owning.name + "'s " + member.name;
            holdings.push_back(
                {name + " replaced during a render",
                 [clsid = owning.clsid, member](Host& host) { return WithReplacedObject(clsid, member, host); }, true});
            holdings.push_back({name + " kept by a render whose end lets go of its owner",
                                [clsid = owning.clsid, member, holder](Host& host) {
                                    const auto owner = WithReplacedObject(clsid, member, host);
                                    auto holds = [&host, last = owner]() mutable {
                                        last = nullptr;
                                        host.ownerGone = true;
                                    };
                                    PutObject(*owner, holder, HostsObjectFor(holder, std::move(holds)).Get());
                                    PutObject(*owner, holder, nullptr);
                                    return owner;
                                },
                                true, true});
        }
    }
}

std::vector<Holding> AllHoldings()
{
    std::vector<Holding> holdings;
    for (const Renderer& renderer : kRenderers) {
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
    AddReplacedDuringRender(holdings);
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

/// Runs `body` from an event of another renderer's render.
void DuringARender(std::function<void()> body)
{
    const auto outer = Create<IReportRenderBase>(CLSID_ReportPageRenderer);
    std::vector<EventId> heard;
    Advise(*outer, *MakeObject<LettingGoSink>(heard, std::move(body)));
    Rendered(outer, MakePage());
}

/// Whether the owner that `holding` makes during a render keeps its host's object until the render ends. One that
/// renders without calling the host's code (the credits renderer, which hosts may share between threads) lets go of
/// it at once.
bool KeepsWhatItReplaces(const Holding& holding)
{
    Host host;
    bool kept = false;
    DuringARender([&] {
        const auto owner = holding.make(host);
        kept = host.lastReleases == 0;
    });
    return kept;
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
        if (!holding.goesWithTheRender)
            host.ownerGone = true;
    };
    if (holding.duringRender) {
        DuringARender(makeAndLetGo);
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
    if (holding.duringRender && !KeepsWhatItReplaces(holding))
        GTEST_SKIP() << "it keeps nothing that a render could go on reading";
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
