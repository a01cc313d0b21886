/*
 * Publishes a picture as a file and writes the element that shows it. RenderContent does the
 * publishing and hands the result to the virtual WriteImageTag, so a derived class can change the
 * markup without touching the file step. The versions here write an img with size and border, a
 * bare literal tag, or a smart-tag shape, each between the two detail-tag events. The first two
 * can also put a link around the picture and share AddHrefAttribute for it.
 */
#include "objects/pictures/image_object_renderer.h"

#include "text/encoders.h"

namespace folvane {

namespace {

WideStringBuilder AlternateText(const ImageFile& file)
{
    return Join(L"IMAGE_", file.number);
}

} // namespace

void ImageObjectRenderer::RenderContent(const ReportObject& object, Markup& out)
{
    // An object that is no picture writes nothing. The file is finished before WriteImageTag
    // starts, so an error in publishing leaves no element half open.
    if (const auto picture = Query<IPictureObject>(object.model))
        WriteImageTag(object, PublishImage(*picture, object, Renderer()), out);
}

void ImageObjectRenderer::WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out)
{
    // Asked once and kept, so that the link's start and end tags rest on the same answer.
    const bool isLinked = IsLinked(object);
    RenderDetail(out, [&] {
        // The link must be open before the picture's attributes are added, or they would land on
        // the link.
        if (isLinked)
            OpenLink(object, out);
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Src, file.url);
        out.AddAttribute(TavirelHtmlTextWriterAttribute_Border, L"0");
        AddSizeAttributes(object, out);
        if (Get(Device(), &ITavirelReportDeviceInfo::get_IsPDAClient))
            out.AddAttribute(TavirelHtmlTextWriterAttribute_Alt, AlternateText(file));
        out.RenderEmptyElement(TavirelHtmlTextWriterTag_Img);
        if (isLinked)
            out.RenderEndTag();
    });
}

void ImageObjectRenderer::AddHrefAttribute(const ReportObject& object, Markup& out)
{
    // Stays empty when the object has no link, and the href is then written empty rather than left
    // out.
    WideStringBuilder url;
    GetHyperlinkUrl(object, url);
    // The WML writer doubles the "$" of a text's link, but not that of an attribute.
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Href,
                     IsWml() ? Join(Encoded{EscapeDollars, url}).c_str() : url.c_str());
}

void ImageObjectRenderer::AddSizeAttributes(const ReportObject& object, Markup& out)
{
    const TwipsRect area = AreaOf(object.model);
    out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Width, area.width);
    out.WriteAttributeInPixels(TavirelHtmlTextWriterAttribute_Height, area.height);
}

void ImageObjectRenderer::OpenLink(const ReportObject& object, Markup& out)
{
    AddHrefAttribute(object, out);
    // A navigation link is a command for the viewer, and so belongs in the viewer's own window.
    const Bstr& target = Renderer().Content().hyperlinkTarget;
    // With a host target of "_blank", a plain hyperlink opens there and a navigation link still
    // gets "_self". An empty target settles the matter without asking the object.
    const bool staysHere = target.empty() || Get(object.model, &IReportObject::get_HasNavigationLink);
    out.AddAttribute(TavirelHtmlTextWriterAttribute_Target, staysHere ? L"_self" : target.c_str());
    out.RenderBeginTag(TavirelHtmlTextWriterTag_A);
}

void SimpleImageObjectRenderer::WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out)
{
    const bool isLinked = IsLinked(object);
    RenderDetail(out, [&] {
        if (isLinked) {
            // Unlike OpenLink, this sets no target.
            AddHrefAttribute(object, out);
            out.RenderBeginTag(TavirelHtmlTextWriterTag_A);
        }
        // HTML clients forgive a bare "&" in the address; WML is XML and does not.
        const auto source = IsWml() ? Join(Encoded{EscapeHtml, file.url}) : Join(file.url);
        // Write is given finished markup, so the address must have its escaping by now. The tag
        // closes itself, as XML demands.
        out.Write(Join(L"<img src=\"", source, L"\" alt=\"", AlternateText(file), L"\" />"));
        if (isLinked)
            out.RenderEndTag();
    });
}

void SmartTagImageObjectRenderer::WriteImageTag(const ReportObject& object, const ImageFile& file, Markup& out)
{
    RenderDetail(out, [&] {
        const TwipsRect area = AreaOf(object.model);
        // The size belongs to the shape and the source to the image data inside it, so each is set
        // just before its own element opens.
        out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_Width, area.width);
        out.WriteStyleInPixels(TavirelHtmlTextWriterStyle_Height, area.height);
        out.RenderElement(TavirelHtmlTextWriterTag_SMARTTAG_SHAPE, [&] {
            out.AddAttribute(TavirelHtmlTextWriterAttribute_Src, file.url);
            out.AddAttribute(TavirelHtmlTextWriterAttribute_SMARTTAG_TITLE,
                             object.Text(&IReportObjectDisplayInfo::get_ObjectName));
            out.RenderEmptyElement(TavirelHtmlTextWriterTag_SMARTTAG_IMAGEDATA);
        });
    });
}

} // namespace folvane
