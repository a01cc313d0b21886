#include "objects/pictures/flash_object_renderer.h"

#include "text/encoders.h"

namespace folvane {

namespace {

constexpr const wchar_t* kPlayerClassId = L"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000";
constexpr std::wstring_view kCodebaseHost = L"" FOLVANE_FLASH_CODEBASE_HOST;
constexpr std::wstring_view kCodebasePath = L"/flash5/cabs/swflash.cab#version=9,0,0,0";

/// A name without a value gets an empty one.
std::wstring FlashVars(IFlashMovie& movie)
{
    const FlashVariableNode* const firstName = Get(movie, &IFlashMovie::get_VariableNames);
    const FlashVariableNode* value = Get(movie, &IFlashMovie::get_VariableValues);
    WideStringBuilder text;
    for (const FlashVariableNode* name = firstName; name; name = name->next) {
        text.Append(name == firstName ? L"" : L"&", TextOrEmpty(name->text), L'=');
        if (value)
            text.AppendString(std::exchange(value, value->next)->text);
    }
    return text.ToWString();
}

void WriteParameter(const wchar_t* name, TerminatedText value, Markup& out)
{
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Name, name);
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Value, value);
    out.RenderEmptyElement(TavirelHtmlTextWriterTag_Param);
}

} // namespace

void FlashObjectRenderer::RenderContent(const ReportObject& object, Markup& out)
{
    const auto flash = Query<IFlashObject>(object.model);
    if (!flash)
        return;
    const bool hasFile = IsTrue(GetOr(flash, &IFlashObject::get_IsMovieEmbedded));
    WriteImageTag(object, hasFile ? PublishImage(*flash, object, Renderer()) : ImageFile(), out);
}

void FlashObjectRenderer::WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out)
{
    Events().FireBeforeRenderDetailTag(out, true);
    const auto movie = Query<IFlashMovie>(object.model);
    if (!movie)
        return;
    const auto asValue = [&](std::wstring_view text) {
        return IsWml() ? Join(Encoded{EscapeDollars, text}) : Join(text);
    };
    const auto url =
        Get(movie, &IFlashMovie::get_IsEmbedded) ? Join(file.url) : asValue(Get(movie, &IFlashMovie::get_MovieUrl));
    const auto variables = asValue(FlashVars(*movie));

    out.AddAttribute(TavirelHtmlTextWriterAttribute_Classid, kPlayerClassId);
    AddSizeAttributes(object, out);
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Codebase,
                     Join(kCodebaseHost.empty() ? L"" : L"https://", kCodebaseHost, kCodebasePath));
    out.RenderElement(TavirelHtmlTextWriterTag_Object, [&] {
        WriteParameter(L"movie", url, out);
        WriteParameter(L"FlashVars", variables, out);
        WriteParameter(L"play", L"true", out);
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Src, url);
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Type, L"application/x-shockwave-flash");
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Flashvar, variables);
        AddSizeAttributes(object, out);
        out.RenderEmptyElement(TavirelHtmlTextWriterTag_Embed);
        // The writer knows no end tag for it, and WML must be well-formed.
        if (IsWml())
            out.WriteEndTag(L"embed");
    });
    Events().FireAfterRenderDetailTag(out, true);
}

} // namespace folvane
