// A careless host replaces the renderer's texts from inside a call that the render makes into the host's code: an
// engine getter, the host's writer or the host's device. Each old text is so large that the system takes its memory
// back at once, so a render that still reads one ends the process. Every render must end with its markup or a clean
// failure.
//
// The sweep over the n-th call gives the texts large values at the call before, or before the render for the first,
// and new short ones at the n-th. So each call replaces large texts in one of the renders, and each render spends
// only one stretch between two calls with texts of megabytes.

#include "faults/forms.h"
#include "support/host_objects.h"
#include "support/image_files.h"
#include "support/support.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace folvane::test {
namespace {

/// Under Wine a heap block of about 1 MB goes back to the system as soon as it is freed; 522,212 characters were the
/// fewest that did.
constexpr size_t kLargeText = size_t{1} << 19;

/// These name files, which a large text could not, so they only get new copies of their texts.
bool NamesFiles(std::string_view property)
{
    return property == "ImageOutputDirectory" || property == "ImageFilePrefix";
}

/// A host that sets every text property of its renderer anew: to a large text, or back to what the form gave it.
class CarelessHost {
public:
    explicit CarelessHost(ComPtr<IDispatch> renderer) : m_renderer(std::move(renderer))
    {
        m_base = Query<IReportRenderBase>(m_renderer);
        FindTextProperties();
    }

    const ComPtr<IDispatch>& Renderer() const { return m_renderer; }

    /// The renderer copies what it is given, so one large text serves every property.
    void SetLargeTexts() const
    {
        static const Bstr large(std::wstring(kLargeText, L'x'));
        for (const TextProperty& property : m_properties)
            Set(property, NamesFiles(property.name) ? property.start : large);
    }

    void SetFormTexts() const
    {
        for (const TextProperty& property : m_properties)
            Set(property, property.start);
    }

private:
    using BaseSetter = HRESULT (STDMETHODCALLTYPE IReportRenderBase::*)(BSTR);

    struct TextProperty {
        std::string name;
        DISPID id;
        /// What the form gave it.
        Bstr start;
        /// A member declared again in a derived interface cannot be set through dispatch.
        BaseSetter base = nullptr;
    };

    void FindTextProperties()
    {
        ComPtr<ITypeInfo> type;
        CheckHResult(m_renderer->GetTypeInfo(0, LOCALE_INVARIANT, type.Put()));
        FUNCDESC* member;
        for (UINT index = 0; SUCCEEDED(type->GetFuncDesc(index, &member)); ++index) {
            const bool isTextPut = member->invkind == INVOKE_PROPERTYPUT && member->cParams == 1 &&
                                   member->lprgelemdescParam[0].tdesc.vt == VT_BSTR;
            const DISPID id = member->memid;
            type->ReleaseFuncDesc(member);
            if (!isTextPut)
                continue;
            Bstr name;
            CheckHResult(type->GetDocumentation(id, name.Put(), nullptr, nullptr, nullptr));
            TextProperty property{ToUtf8(name), id, TextOf(id)};
            if (m_base)
                property.base = BaseSetterOf(property.name);
            m_properties.push_back(std::move(property));
        }
    }

    static BaseSetter BaseSetterOf(std::string_view name)
    {
        const std::pair<std::string_view, BaseSetter> setters[] = {
            {"CommandPrefix", &IReportRenderBase::put_CommandPrefix},
            {"CommandSuffix", &IReportRenderBase::put_CommandSuffix},
            {"DrilldownTarget", &IReportRenderBase::put_DrilldownTarget},
            {"ImagePrefix", &IReportRenderBase::put_ImagePrefix},
            {"ImageSuffix", &IReportRenderBase::put_ImageSuffix},
        };
        for (const auto& [property, setter] : setters) {
            if (property == name)
                return setter;
        }
        return nullptr;
    }

    /// Empty for a text that cannot be read.
    Bstr TextOf(DISPID id) const
    {
        DISPPARAMS none{};
        Variant value;
        const HRESULT read =
            m_renderer->Invoke(id, IID_NULL, LOCALE_INVARIANT, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
        return Bstr(SUCCEEDED(read) && value.vt == VT_BSTR ? TextOrEmpty(value.bstrVal) : L"");
    }

    /// What the setter answers does not matter: a text that the renderer refuses leaves the old one in use.
    void Set(const TextProperty& property, const Bstr& value) const
    {
        if (property.base) {
            (m_base.Get()->*property.base)(value.Get());
            return;
        }
        VARIANT argument{};
        argument.vt = VT_BSTR;
        argument.bstrVal = value.Get();
        DISPID named = DISPID_PROPERTYPUT;
        DISPPARAMS parameters{.rgvarg = &argument, .rgdispidNamedArgs = &named, .cArgs = 1, .cNamedArgs = 1};
        m_renderer->Invoke(property.id, IID_NULL, LOCALE_INVARIANT, DISPATCH_PROPERTYPUT, &parameters, nullptr, nullptr,
                           nullptr);
    }

    ComPtr<IDispatch> m_renderer;
    ComPtr<IReportRenderBase> m_base;
    std::vector<TextProperty> m_properties;
};

/// Where the host's code runs.
enum class Place { Engine, Writer, Device };

std::string_view NameOf(Place place)
{
    constexpr std::string_view kNames[] = {"engine", "writer", "device"};
    return kNames[static_cast<int>(place)];
}

ComPtr<IDispatch> MakeRenderer(const Form& form, const TemporaryFolder& images)
{
    const auto renderer = form.makeRenderer();
    if (const auto content = Query<IReportContentRenderer>(renderer))
        Put(content, &IReportContentRenderer::put_ImageOutputDirectory, images.Path());
    return renderer;
}

/// One render of a careless host, which replaces large texts at the n-th call into its code at one place; with
/// n = 0 it only counts those calls.
class CarelessRender {
public:
    CarelessRender(const Form& form, const NamedContent& content, Place place, size_t at, const TemporaryFolder& images)
        : m_host(MakeRenderer(form, images)), m_content(content.make())
    {
        if (at == 1)
            m_host.SetLargeTexts();
        const auto replace = [this, at](size_t call) {
            if (call + 1 == at)
                m_host.SetLargeTexts();
            else if (call == at)
                m_host.SetFormTexts();
        };
        const auto base = Query<IReportRenderBase>(m_host.Renderer());
        if (place == Place::Writer) {
            m_writer = MakeObject<HostsWriter>();
            m_writer->action = replace;
            CheckHResult(base->put_HTMLTextWriter(m_writer.Get()));
        } else if (place == Place::Device) {
            m_device = CopyOfDevice(*base);
            m_device->action = replace;
            CheckHResult(base->put_Device(m_device.Get()));
        } else if (at == 0) {
            m_engineCalls.emplace();
        } else {
            if (at > 1)
                m_beforeEngineCall.emplace(at - 1, [this] { m_host.SetLargeTexts(); });
            m_atEngineCall.emplace(at, [this] { m_host.SetFormTexts(); });
        }
    }

    size_t Calls() const
    {
        if (m_writer)
            return m_writer->calls;
        if (m_device)
            return m_device->calls;
        return m_engineCalls ? m_engineCalls->Hits() : 0;
    }

    /// What was wrong with the render, if anything.
    std::string Render()
    {
        Bstr markup;
        const auto base = Query<IReportRenderBase>(m_host.Renderer());
        const HRESULT result =
            base ? base->Render(m_content.Get(), markup.Put())
                 : Require<IPromptInfoRenderer>(m_host.Renderer())->Render(m_content.Get(), markup.Put());
        ComPtr<IErrorInfo> error;
        const bool hasError = GetErrorInfo(0, error.Put()) == S_OK;
        if (SUCCEEDED(result))
            return markup.Get() ? "" : "no markup";
        std::ostringstream wrong;
        if (!hasError || GetOr(error, &IErrorInfo::GetDescription).empty())
            wrong << "no description of " << std::hex << result << "; ";
        if (markup.Get())
            wrong << "markup with a failure";
        return wrong.str();
    }

private:
    CarelessHost m_host;
    ComPtr<IUnknown> m_content;
    ComObjectPtr<HostsWriter> m_writer;
    ComObjectPtr<HostsDevice> m_device;
    std::optional<RunAtCall> m_beforeEngineCall;
    std::optional<RunAtCall> m_atEngineCall;
    std::optional<CountCalls> m_engineCalls;
};

/// The sweep of one content in one form at one place.
struct Sweep {
    const Form* form;
    const NamedContent* content;
    Place place;

    friend std::ostream& operator<<(std::ostream& out, const Sweep& sweep)
    {
        return out << sweep.form->name << ", " << sweep.content->name << ", " << NameOf(sweep.place);
    }
};

/// Only the prompt forms write their markup without the host's writer and device.
bool TakesHostsWriterAndDevice(const Form& form)
{
    return form.family != Family::Logon && form.family != Family::Parameters;
}

/// Every content of every form at every place where the host's code runs. They are listed before COM starts, so
/// the forms that they point to live as long as the program.
std::vector<Sweep> AllSweeps()
{
    static const std::vector<Form> forms = AllForms();
    std::vector<Sweep> sweeps;
    for (const Form& form : forms) {
        for (const NamedContent& content : form.contents) {
            for (const Place place : {Place::Engine, Place::Writer, Place::Device}) {
                if (place == Place::Engine || TakesHostsWriterAndDevice(form))
                    sweeps.push_back({&form, &content, place});
            }
        }
    }
    return sweeps;
}

std::string TestNameOf(const testing::TestParamInfo<Sweep>& info)
{
    std::string name = std::string(info.param.form->name) + '_' + std::string(info.param.content->name) + '_' +
                       std::string(NameOf(info.param.place));
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

/// Together the sweeps render more than twenty thousand times, each with texts of megabytes, so CTest runs them in
/// several parts at once.
class ReplacedTexts : public testing::TestWithParam<Sweep> {};

TEST_P(ReplacedTexts, NeverEndARenderThatStillReadsThem)
{
    const Sweep& sweep = GetParam();
    ASSERT_EQ(static_cast<bool>(Query<IReportRenderBase>(sweep.form->makeRenderer())),
              TakesHostsWriterAndDevice(*sweep.form))
        << "a form whose writer and device the sweeps leave out";
    const TemporaryFolder images;
    CarelessRender counted(*sweep.form, *sweep.content, sweep.place, 0, images);
    EXPECT_EQ(counted.Render(), "");
    const size_t calls = counted.Calls();
    for (size_t at = 1; at <= calls; ++at) {
        EXPECT_EQ(CarelessRender(*sweep.form, *sweep.content, sweep.place, at, images).Render(), "")
            << "replaced at call " << at;
        images.TakeFiles();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ReplacedTexts, testing::ValuesIn(AllSweeps()), TestNameOf);

/// A count that went wrong would leave the sweeps nothing to render.
TEST(ReplacedTextsCalls, AreCountedAtEveryPlace)
{
    const TemporaryFolder images;
    size_t calls = 0;
    for (const Sweep& sweep : AllSweeps()) {
        CarelessRender counted(*sweep.form, *sweep.content, sweep.place, 0, images);
        counted.Render();
        images.TakeFiles();
        calls += counted.Calls();
    }
    EXPECT_GT(calls, 20'000U);
}

} // namespace
} // namespace folvane::test
