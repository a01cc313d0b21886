// Prints the properties of every renderer as the type library describes them, one line each: the class's ProgID
// word, the property and "get", "put" or "get put". properties.py holds them against docs/hosting.md.

#include <oleauto.h>
#include <windows.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {

using Properties = std::map<std::wstring, std::set<std::wstring>>;

std::wstring NameOf(ITypeInfo& type, MEMBERID member)
{
    BSTR name = nullptr;
    type.GetDocumentation(member, &name, nullptr, nullptr, nullptr);
    std::wstring text = name ? name : L"";
    SysFreeString(name);
    return text;
}

/// Adds the members of an interface and of the interfaces that it derives from, IDispatch's own aside.
void AddMembers(ITypeInfo& type, Properties& properties, bool& renders)
{
    TYPEATTR* attributes = nullptr;
    if (FAILED(type.GetTypeAttr(&attributes)))
        return;
    const bool isDispatch = IsEqualGUID(attributes->guid, IID_IDispatch);
    const WORD functions = attributes->cFuncs;
    const WORD bases = attributes->cImplTypes;
    type.ReleaseTypeAttr(attributes);
    if (isDispatch)
        return;

    for (UINT index = 0; index < functions; ++index) {
        FUNCDESC* function = nullptr;
        if (FAILED(type.GetFuncDesc(index, &function)))
            continue;
        const std::wstring name = NameOf(type, function->memid);
        if (function->invkind == INVOKE_PROPERTYGET)
            properties[name].insert(L"get");
        else if (function->invkind == INVOKE_PROPERTYPUT || function->invkind == INVOKE_PROPERTYPUTREF)
            properties[name].insert(L"put");
        else if (name == L"Render")
            renders = true;
        type.ReleaseFuncDesc(function);
    }
    for (UINT index = 0; index < bases; ++index) {
        HREFTYPE reference = 0;
        ITypeInfo* base = nullptr;
        if (SUCCEEDED(type.GetRefTypeOfImplType(index, &reference)) &&
            SUCCEEDED(type.GetRefTypeInfo(reference, &base))) {
            AddMembers(*base, properties, renders);
            base->Release();
        }
    }
}

/// The vtable interface of a dual interface, which is the one that lists its base.
ITypeInfo* VtableSide(ITypeInfo& type)
{
    HREFTYPE reference = 0;
    ITypeInfo* side = nullptr;
    if (SUCCEEDED(type.GetRefTypeOfImplType(static_cast<UINT>(-1), &reference)) &&
        SUCCEEDED(type.GetRefTypeInfo(reference, &side)))
        return side;
    type.AddRef();
    return &type;
}

/// Prints the properties of a class that renders, and nothing for any other.
void PrintRenderer(ITypeInfo& coclass)
{
    TYPEATTR* attributes = nullptr;
    if (FAILED(coclass.GetTypeAttr(&attributes)))
        return;
    const WORD interfaces = attributes->cImplTypes;
    coclass.ReleaseTypeAttr(attributes);
    Properties properties;
    bool renders = false;
    for (UINT index = 0; index < interfaces; ++index) {
        INT flags = 0;
        HREFTYPE reference = 0;
        ITypeInfo* type = nullptr;
        if (FAILED(coclass.GetImplTypeFlags(index, &flags)) || (flags & IMPLTYPEFLAG_FSOURCE) ||
            FAILED(coclass.GetRefTypeOfImplType(index, &reference)) || FAILED(coclass.GetRefTypeInfo(reference, &type)))
            continue;
        ITypeInfo* side = VtableSide(*type);
        AddMembers(*side, properties, renders);
        side->Release();
        type->Release();
    }
    if (!renders)
        return;

    // The help string starts with the ProgID word: "RptPageRndrer Class 13.0".
    BSTR help = nullptr;
    coclass.GetDocumentation(MEMBERID_NIL, nullptr, &help, nullptr, nullptr);
    std::wstring word = help ? help : L"";
    SysFreeString(help);
    word.resize(word.find(L' ') == std::wstring::npos ? word.size() : word.find(L' '));
    for (const auto& [name, access] : properties) {
        std::printf("%ls %ls", word.c_str(), name.c_str());
        for (const std::wstring& way : access)
            std::printf(" %ls", way.c_str());
        std::printf("\n");
    }
}

} // namespace

int wmain(int argumentCount, wchar_t** arguments)
{
    if (argumentCount != 2) {
        std::fprintf(stderr, "Give the path of folvane.tlb.\n");
        return 2;
    }
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLibEx(arguments[1], REGKIND_NONE, &library))) {
        std::fprintf(stderr, "%ls is no type library.\n", arguments[1]);
        return 1;
    }
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
        TYPEKIND kind;
        ITypeInfo* coclass = nullptr;
        if (SUCCEEDED(library->GetTypeInfoType(index, &kind)) && kind == TKIND_COCLASS &&
            SUCCEEDED(library->GetTypeInfo(index, &coclass))) {
            PrintRenderer(*coclass);
            coclass->Release();
        }
    }
    library->Release();
    return 0;
}
