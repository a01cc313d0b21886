#include "faults/trial.h"

#include "com/items.h"
#include "markup/markup.h"

namespace folvane::test {

namespace {

/// The page renderer reports its results in these.
bool IsOutput(std::string_view property)
{
    return property.starts_with("HtmlPage") || property == "PageNumber";
}

std::string ValueText(IDispatch& object, DISPID property)
{
    DISPPARAMS none{};
    Variant value;
    CheckHResult(
        object.Invoke(property, IID_NULL, LOCALE_INVARIANT, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr));
    if (value.vt == VT_BSTR)
        return value.bstrVal ? ToUtf8(value.bstrVal) : "null";
    CheckHResult(VariantChangeType(&value, &value, 0, VT_R8));
    return std::to_string(std::lround(value.dblVal * 100)) + "%";
}

template <class Collection>
void AddExtents(const Collection& drawings, std::vector<long>& extents)
{
    for (IReportLineObject& drawing : Items<IReportLineObject>(drawings))
        extents.insert(extents.end(),
                       {Get(drawing, &IReportLineObject::get_Top), Get(drawing, &IReportLineObject::get_Bottom)});
}

} // namespace

Trial::Trial(const Form& form, const NamedContent& content) : m_form(form), m_content(content)
{
    const auto renderer = MakeRenderer();
    FindInputProperties(*renderer);
    ReadState(*renderer, content.make().Get(), m_untouched);
    // This also loads the texts, so that all further renders allocate alike.
    m_writesFiles = !Run([](const RenderCall& render) { render(); }).files.empty();
}

Outcome Trial::Run(const std::function<void(const RenderCall&)>& guarded)
{
    const auto renderer = MakeRenderer();
    const auto base = Query<IReportRenderBase>(renderer);
    const auto prompt = Query<IPromptInfoRenderer>(renderer);
    const auto content = m_content.make();

    Outcome outcome;
    Bstr markup;
    guarded([&] {
        outcome.result = base ? base->Render(content.Get(), markup.Put()) : prompt->Render(content.Get(), markup.Put());
    });

    ComPtr<IErrorInfo> error;
    outcome.hasErrorInfo = GetErrorInfo(0, error.Put()) == S_OK;
    outcome.errorDescription = ToUtf8(GetOr(error, &IErrorInfo::GetDescription));
    if (markup.Get())
        outcome.markup = Comparable(markup);
    if (m_writesFiles)
        outcome.files = m_folder.TakeFiles();
    ReadState(*renderer, content.Get(), outcome);
    return outcome;
}

ComPtr<IDispatch> Trial::MakeRenderer() const
{
    const auto renderer = m_form.makeRenderer();
    if (const auto content = Query<IReportContentRenderer>(renderer))
        Put(content, &IReportContentRenderer::put_ImageOutputDirectory, m_folder.Path());
    return renderer;
}

/// Every readable property that is a text or a number.
void Trial::FindInputProperties(IDispatch& renderer)
{
    ComPtr<ITypeInfo> type;
    CheckHResult(renderer.GetTypeInfo(0, LOCALE_INVARIANT, type.Put()));
    FUNCDESC* member;
    for (UINT index = 0; SUCCEEDED(type->GetFuncDesc(index, &member)); ++index) {
        const VARTYPE result = member->elemdescFunc.tdesc.vt;
        const bool isObject = result == VT_PTR || result == VT_DISPATCH || result == VT_UNKNOWN;
        Bstr name;
        type->GetDocumentation(member->memid, name.Put(), nullptr, nullptr, nullptr);
        if (member->invkind == INVOKE_PROPERTYGET && !isObject && !IsOutput(ToUtf8(name)))
            m_inputProperties.push_back({member->memid, ToUtf8(name)});
        type->ReleaseFuncDesc(member);
    }
    EXPECT_FALSE(m_inputProperties.empty());
}

void Trial::ReadState(IDispatch& renderer, IUnknown* content, Outcome& outcome) const
{
    for (const Property& property : m_inputProperties)
        outcome.settings += property.name + '=' + ValueText(renderer, property.id) + '\n';
    if (const auto base = Query<IReportRenderBase>(renderer)) {
        const Markup writer(*Get(base, &IReportRenderBase::get_HTMLTextWriter));
        outcome.settings += std::to_string(Get(writer.Port(), &ITavirelHTMLTextWriterPort::get_ZoomFactor));
    }
    if (const auto page = Query<IReportPageContent>(content)) {
        AddExtents(Get(page, &IReportPageContent::get_Lines), outcome.drawingExtents);
        AddExtents(Get(page, &IReportPageContent::get_Boxes), outcome.drawingExtents);
    }
}

} // namespace folvane::test
