// Prompts in which every text of the engine's tries to run as script.

#include "engine/sample_engine.h"
#include "host/prompt_form.h"
#include "test_pages.h"

namespace folvane::sample {
namespace {

// Carries an end for each place it may land in: a quoted script string, an attribute, a script
// block and a select list. The entity at its end shows double or forgotten escaping: written out
// correctly, the page displays the four characters as they are, not a "<".
const std::wstring kAttack =
    L"');hit=1;//\" onfocus=\"hit=1\" autofocus %1 \\ </script></select><img src=x onerror=hit=1>&lt;";

const TestPages kPages([](Site& site) {
    const ParameterValueSpec value{.text = kAttack, .description = kAttack};
    // The first parameter carries the string in its name, prompt and limits, and takes single
    // values and ranges. The second has it in the prompt's source and the edit mask, and offers a
    // value that is not a single one. The third is a Boolean whose offered value has a text and a
    // description.
    const std::vector<ParameterSpec> parameters{
        {.name = kAttack,
         .reportName = kAttack,
         .promptText = kAttack,
         .rangeKind = ParameterValueRangeKind_DiscreteAndRange,
         .allowMultipleValues = true,
         .allowNullValue = true,
         .minimum = value,
         .maximum = value,
         .offered = {value}},
        {.promptTextSource = kAttack, .editMask = kAttack, .offered = {{.text = kAttack, .isSingleValue = false}}},
        {.type = ParameterValueType_Boolean, .offered = {value}},
    };
    site.AddPage(L"hostile-parameters.html", L"Hostile parameters",
                 PromptForm(CLSID_ParameterFieldsRenderer, MakeParameterPrompt(parameters)));

    const auto logon = MakeLogonPrompt(
        {{.properties = {{L"Server Name", kAttack}, {L"Database Name", kAttack}, {L"ReportName", kAttack}}}});
    site.AddPage(L"hostile-logon.html", L"Hostile logon", PromptForm(CLSID_DatabaseLogonRenderer, logon));

    // These two renderers are called without PromptForm, and their output shares one page. The
    // logon prompt is the one that the page before it used.
    site.AddPage(L"hostile-chtml-prompts.html", L"Hostile cHTML prompts",
                 RenderPrompt(Create<IPromptInfoRenderer>(CLSID_SimpleCHtmlDatabaseLogonRenderer), logon) +
                     RenderPrompt(Create<IPromptInfoRenderer>(CLSID_SimpleCHtmlParameterFieldsRenderer),
                                  MakeParameterPrompt({{.name = kAttack, .reportName = kAttack}})));
});

} // namespace
} // namespace folvane::sample
