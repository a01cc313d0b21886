#pragma once

#include "com/bstr.h"
#include "com/com_ptr.h"
#include "com/error.h"
#include "markup/units.h"
#include "markup/writer_keys.h"
#include "text/strings.h"
#include "text/wide_string_builder.h"

namespace folvane {

/// How renderers write: the members of `ITavirelHTMLTextWriter`, each raising on failure, since markup with a
/// piece missing is worse than none. The writer may be the host's own.
///
/// Nothing here encodes. The writer itself encodes only the attributes marked so in markup/writer_keys.cpp;
/// engine text in any other attribute, in a style or in text needs an encoder from text/encoders.h.
class Markup {
public:
    explicit Markup(ITavirelHTMLTextWriter& writer) noexcept;

    /// Into a new writer of the library's own.
    Markup(TavirelHtmlOutputSchema schema, TerminatedText tabString);

    ITavirelHTMLTextWriter& Writer() const noexcept { return *m_writer; }

    /// Raises E_NOINTERFACE for a host's writer that does not convert units.
    ITavirelHTMLTextWriterPort& Port(Position at = Position::current()) const;

    /// By the writer's resolution alone, without the zoom factor. Never negative.
    int TwipsToPixels(Twips twips, Position at = Position::current()) const;

    /// Everything that the writer holds; empty for one that has not written yet.
    Bstr ToString(Position at = Position::current());

    /// A begin tag with what was added before, whatever `content` writes, and the end tag.
    template <class Content>
    void RenderElement(TagKey key, Content&& content, Position at = Position::current())
    {
        RenderBeginTag(key, at);
        content();
        RenderEndTag(at);
    }
    void RenderEmptyElement(TagKey key, Position at = Position::current())
    {
        RenderElement(
            key, [] {}, at);
    }

    void WriteTwipsClipRect(Twips top, Twips left, Twips bottom, Twips right, Position at = Position::current())
    {
        Check(m_writer->WriteTwipsClipRect(ClampToInt(top), ClampToInt(left), ClampToInt(bottom), ClampToInt(right)),
              at);
    }
    void WriteTwipsPosition(Twips top, Twips left, Position at = Position::current())
    {
        Check(m_writer->WriteTwipsPosition(ClampToInt(top), ClampToInt(left)), at);
    }
    void WriteTwipsSize(Twips width, Twips height, Position at = Position::current())
    {
        Check(m_writer->WriteTwipsSize(ClampToInt(width), ClampToInt(height)), at);
    }
    void WriteCoordsInPixels(Twips left, Twips top, Twips right, Twips bottom, Position at = Position::current())
    {
        Check(m_writer->WriteCoordsInPixels(ClampToInt(left), ClampToInt(top), ClampToInt(right), ClampToInt(bottom)),
              at);
    }
    void WriteAttributeInPixels(AttributeKey key, Twips twips, Position at = Position::current())
    {
        Check(m_writer->WriteAttributeInPixels(key, ClampToInt(twips)), at);
    }
    void WriteStyleInPixels(StyleKey key, Twips twips, Position at = Position::current())
    {
        Check(m_writer->WriteStyleInPixels(key, ClampToInt(twips)), at);
    }
    void WriteStyleInPoints(StyleKey key, Twips twips, Position at = Position::current())
    {
        Check(m_writer->WriteStyleInPoints(key, ClampToInt(twips)), at);
    }
    void WriteFontSizeStyle(TerminatedText name, Twips twips, Position at = Position::current())
    {
        Check(m_writer->WriteFontSizeStyle(Raw(name), ClampToInt(twips)), at);
    }
    void AddStyleAttribute(StyleKey key, TerminatedText value, Position at = Position::current())
    {
        Check(m_writer->AddStyleAttribute(key, Raw(value)), at);
    }
    void AddStyleAsStringAttribute(TerminatedText name, TerminatedText value, Position at = Position::current())
    {
        Check(m_writer->AddStyleAsStringAttribute(Raw(name), Raw(value)), at);
    }
    void AddAttribute(AttributeKey key, TerminatedText value, Position at = Position::current())
    {
        Check(m_writer->AddAttribute(key, Raw(value)), at);
    }
    void Write(TerminatedText text, Position at = Position::current()) { Check(m_writer->Write(Raw(text)), at); }
    void WriteChar(wchar_t ch, Position at = Position::current()) { Check(m_writer->WriteChar(ch), at); }
    void WriteLine(Position at = Position::current()) { Check(m_writer->WriteLine(), at); }
    void RenderBeginTag(TagKey key, Position at = Position::current()) { Check(m_writer->RenderBeginTag(key), at); }
    void RenderEndTag(Position at = Position::current()) { Check(m_writer->RenderEndTag(), at); }
    void RenderText(TerminatedText text, Position at = Position::current())
    {
        Check(m_writer->RenderText(Raw(text)), at);
    }
    void WriteAttribute(TerminatedText name, TerminatedText value, Position at = Position::current())
    {
        Check(m_writer->WriteAttribute(Raw(name), Raw(value)), at);
    }
    void WriteStyleAttribute(TerminatedText name, TerminatedText value, Position at = Position::current())
    {
        Check(m_writer->WriteStyleAttribute(Raw(name), Raw(value)), at);
    }
    void WriteBeginTag(TerminatedText name, Position at = Position::current())
    {
        Check(m_writer->WriteBeginTag(Raw(name)), at);
    }
    void WriteFullBeginTag(TerminatedText name, Position at = Position::current())
    {
        Check(m_writer->WriteFullBeginTag(Raw(name)), at);
    }
    void WriteEndTag(TerminatedText name, Position at = Position::current())
    {
        Check(m_writer->WriteEndTag(Raw(name)), at);
    }
    /// A null `url` writes the text alone, also in WML.
    void RenderLinkText(TerminatedText text, const wchar_t* url, Position at = Position::current())
    {
        Check(m_writer->RenderLinkText(Raw(text), const_cast<LPWSTR>(url)), at);
    }

private:
    friend class ScopedZoom;

    /// The library's own writer reports a standard-library exception as E_UNEXPECTED, which goes on as one; any
    /// other failure, and every failure of a host's writer, is an error of the step that wrote.
    void Check(HRESULT code, Position at) const { CheckCallInto(m_isOwnWriter, code, at); }

    // The interface says LPWSTR, but no writer changes the text.
    static LPWSTR Raw(TerminatedText text) noexcept { return const_cast<LPWSTR>(text.c_str()); }

    ComPtr<ITavirelHTMLTextWriter> m_writer;
    ComPtr<ITavirelHTMLTextWriterPort> m_port;
    bool m_isOwnWriter;
};

/// Gives the writer a zoom factor and puts the old one back, also after a failure.
class ScopedZoom {
public:
    ScopedZoom(Markup& out, double zoomFactor) noexcept;
    ScopedZoom(const ScopedZoom&) = delete;
    ScopedZoom& operator=(const ScopedZoom&) = delete;
    ~ScopedZoom();

private:
    ComPtr<ITavirelHTMLTextWriterPort> m_port;
    double m_previous;
};

} // namespace folvane
