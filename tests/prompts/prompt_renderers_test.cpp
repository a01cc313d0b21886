// What holds for all four classes.

#include "engine/samples/sales_prompts.h"
#include "prompt_support.h"

namespace folvane::test {
namespace {

// One row of the test table. The prompt is held as a function, so its COM objects are made inside
// the running test and not while the table is set up. The ids are references and must outlive the
// table.
struct PromptClass {
    std::string name;
    const CLSID& clsid;
    const IID& iid;
    const IID& events;
    // Null means that no event argument is set, which EXPECT_STREQ tells apart from an empty
    // string.
    const wchar_t* eventArgument;
    ComPtr<IUnknown> (*makePrompt)();
    /// What `Render` answers when the engine fails with E_ACCESSDENIED.
    HRESULT engineFailure = E_ACCESSDENIED;
};

ComPtr<IUnknown> OneConnection()
{
    return MakeLogonPrompt({SalesConnections().back()});
}

ComPtr<IUnknown> OneParameter()
{
    return MakeParameterPrompt({SalesParameters().front()});
}

ComPtr<IUnknown> ManyParameters()
{
    return MakeParameterPrompt(SalesParameters());
}

const PromptClass kClasses[] = {
    {"Logon", CLSID_DatabaseLogonRenderer, IID_IDatabaseLogonRenderer, DIID__IDatabaseLogonRendererEvents, L"logon",
     OneConnection},
    {"Parameters", CLSID_ParameterFieldsRenderer, IID_IParameterFieldsRenderer, DIID__IParameterFieldsRendererEvents,
     L"param", ManyParameters, E_FAIL},
    {"CHtmlLogon", CLSID_SimpleCHtmlDatabaseLogonRenderer, IID_ISimpleCHtmlDatabaseLogonRenderer,
     DIID__ISimpleCHtmlDatabaseLogonRendererEvents, nullptr, OneConnection},
    {"CHtmlParameters", CLSID_SimpleCHtmlParameterFieldsRenderer, IID_ISimpleCHtmlParameterFieldsRenderer,
     DIID__ISimpleCHtmlParameterFieldsRendererEvents, nullptr, OneParameter},
};

using PromptRenderer = testing::TestWithParam<PromptClass>;
// The row's name ends the test's name, so it must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, PromptRenderer, testing::ValuesIn(kClasses),
                         [](const auto& test) { return test.param.name; });

TEST_P(PromptRenderer, StartsWithItsDefaultsAndOffersNoEvents)
{
    const auto renderer = NewRenderer(GetParam().clsid);
    EXPECT_STREQ(Get(renderer, &IPromptInfoRenderer::get_EventArgument).Get(), GetParam().eventArgument);
    EXPECT_STREQ(Get(renderer, &IPromptInfoRenderer::get_ControlName).Get(), nullptr);
    EXPECT_EQ(Get(renderer, &IPromptInfoRenderer::get_ProductLCID), 1024);
    EXPECT_EQ(Get(renderer, &IPromptInfoRenderer::get_ContentLCID), 1024);

    const auto errors = Require<ISupportErrorInfo>(renderer);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(GetParam().iid), S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IPromptInfoRenderer), S_FALSE);
    ComPtr<IConnectionPoint> point;
    EXPECT_EQ(Require<IConnectionPointContainer>(renderer)->FindConnectionPoint(GetParam().events, point.Put()),
              CONNECT_E_NOCONNECTION);
}

TEST_P(PromptRenderer, RefusesMissingArgumentsAndForeignContent)
{
    EXPECT_EQ(ResultWithoutMarkup(GetParam().clsid, nullptr), E_POINTER);
    EXPECT_EQ(NewRenderer(GetParam().clsid)->Render(GetParam().makePrompt().Get(), nullptr), E_POINTER);
    // A group tree is a live object of the wrong kind, so it gets past the null check and must
    // fail with a description as well as a code.
    const Failure failure = FailureOf(ResultWithoutMarkup(GetParam().clsid, MakeGroupTree()));
    EXPECT_EQ(failure.code, E_NOINTERFACE);
    EXPECT_NE(failure.description, "");
}

TEST_P(PromptRenderer, FailsWithoutMarkupWhenAnyRequiredCallFails)
{
    const auto prompt = GetParam().makePrompt();
    const auto renderer = NewRenderer(GetParam().clsid);
    // Each pass fails one call further on: if a render makes 40 counted calls, passes 1 to 40 hit,
    // and pass 41 runs undisturbed and ends the loop. One renderer serves all passes, so a failed
    // render must not spoil the next.
    for (size_t call = 1;; ++call) {
        const FailCall fault(call, E_ACCESSDENIED);
        Bstr markup;
        const HRESULT result = renderer->Render(prompt.Get(), markup.Put());
        if (fault.Hits() == 0) {
            // Guards against a loop that ends at once because nothing was counted: at least five
            // calls must have been hit.
            EXPECT_GT(call, 5u);
            break;
        }
        const std::string_view member = fault.LastMember();
        // Past the first call, a failure in one of these two must cost neither the result nor the
        // markup.
        const bool isOptional = member == "QueryInterface" || member == "get_Kind";
        // The first call asks for the description's interface, outside any step.
        const HRESULT expected = call == 1 ? E_ACCESSDENIED : isOptional ? S_OK : GetParam().engineFailure;
        EXPECT_EQ(result, expected) << member;
        EXPECT_EQ(markup.empty(), FAILED(expected)) << member;
    }
}

TEST_P(PromptRenderer, SurvivesMissingObjects)
{
    const auto prompt = GetParam().makePrompt();
    for (const char* member : {"get_Item", "get_Properties", "get_CurrentValues", "get_DefaultValues"}) {
        const ReturnNull missing(member);
        Bstr markup;
        const HRESULT result = NewRenderer(GetParam().clsid)->Render(prompt.Get(), markup.Put());
        // Either outcome passes, as a class may do without the object, but a success without
        // markup or an error with some does not.
        EXPECT_EQ(result, markup.empty() ? E_POINTER : S_OK) << member;
    }
}

} // namespace
} // namespace folvane::test
