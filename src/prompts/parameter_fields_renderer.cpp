#include "prompts/parameter_fields_renderer.h"

#include "com/get.h"
#include "prompts/parameter_elements.h"
#include "prompts/parameter_templates.h"
#include "text/encoders.h"
#include "text/formatter.h"

namespace folvane {

using namespace ParameterPromptTemplates;

namespace {

Bstr PromptTextOf(IParameterField& field)
{
    if (Bstr text = Get(field, &IParameterField::get_PromptText); !text.empty())
        return text;
    const auto source = Get(field, &IParameterField::get_PromptTextSource);
    return source ? Get(source, &INamedField::get_Name) : Bstr();
}

std::wstring_view SettingCallOf(const ParameterElements& elements)
{
    if (elements.AllowsMultipleValues())
        return kSetMultipleValues;
    return elements.isRangeParameter() ? kSetRangeValue : kSetSingleValue;
}

} // namespace

Bstr CParameterFieldsRenderer::getParameters(IParameterPromptInfo& parameters) const
{
    return Properties().Step(L"getParameters failed", [&] {
        Page page{.body = PageHead()};
        const long count = Get(parameters, &IParameterPromptInfo::get_Count);
        for (long position = 0; position < count; ++position) {
            const auto item = Get(parameters, &IParameterPromptInfo::get_Item, position);
            if (!item)
                continue;
            const auto field = Query<IParameterField>(item);
            if (!field)
                break;
            if (CountOf(Get(field, &IParameterField::get_CurrentValues).Get()) == 0)
                AddParameter(*field, position, page);
        }
        return getParametersHTML(page);
    });
}

Bstr CParameterFieldsRenderer::getParametersHTML(const Page& page) const
{
    return Properties().Step(L"getParametersHTML failed", [&] {
        return Bstr(page.body + FillInserts(kSettingScript, page.hiddenFields, page.settingCalls) +
                    FillInserts(kOkButton, Properties().Text(IDS_OK, 32)));
    });
}

std::wstring CParameterFieldsRenderer::PageHead() const
{
    const PromptProperties& properties = Properties();
    return FillInserts(kPageHead, properties.Text(IDS_PARAMETER_FIELDS, 64), properties.ScriptFolder(),
                       properties.commandPrefix, properties.eventArgument, properties.commandSuffix,
                       properties.controlName, kFormSuffix, properties.Text(IDS_LANGUAGE_CODE, 16),
                       properties.Text(IDS_INFORMATION_REQUIRED));
}

void CParameterFieldsRenderer::AddParameter(IParameterField& field, long position, Page& page) const
{
    const Bstr name = Get(field, &IParameterField::get_Name);
    const Bstr reportName = Get(field, &IParameterField::get_ReportName);
    const std::wstring inReport = reportName.empty() ? L"" : Properties().Text(IDS_IN, 32) + reportName.c_str();
    const Bstr promptText = PromptTextOf(field);

    // Letters and digits only, which makes it safe in attributes, handlers and script strings alike.
    const auto elementName = Join(Encoded{KeepAlphanumeric, reportName}, Encoded{KeepAlphanumeric, name}, position);
    const ParameterElements elements(Properties(), field, elementName);
    const bool hasEditMask = !Get(field, &IParameterField::get_EditMask).empty();
    const std::wstring sentence = hasEditMask ? elements.getEditMaskSentence() : elements.getRangeSentence();
    const std::wstring formatSentence = elements.getDateTimeFormatSentence();

    page.body +=
        FillInserts(kParameterBlock, Join(Encoded{EscapeHtml, name}), Join(Encoded{EscapeHtml, inReport}),
                    Join(Encoded{EscapeHtml, promptText}), sentence, elements.getPromptElements(), formatSentence);
    page.hiddenFields += FillInserts(kHiddenField, elementName);
    const std::wstring_view typeCode = elements.getValueType();
    page.settingCalls += FillInserts(SettingCallOf(elements), elementName, typeCode);
}

} // namespace folvane
