#include "markup/markup.h"

#include "com/get.h"
#include "markup/html_text_writer_object.h"

namespace folvane {

Markup::Markup(ITavirelHTMLTextWriter& writer) noexcept
    : m_writer(&writer), m_port(Query<ITavirelHTMLTextWriterPort>(writer)), m_isOwnWriter(IsOwnObject(writer))
{
}

Markup::Markup(TavirelHtmlOutputSchema schema, TerminatedText tabString) : Markup(*MakeObject<CTavirelHTMLTextWriter>())
{
    CheckOwnCall(m_writer->put_OutputSchema(schema));
    CheckOwnCall(m_writer->put_TabString(Raw(tabString)));
}

ITavirelHTMLTextWriterPort& Markup::Port(Position at) const
{
    if (!m_port)
        ThrowHResult(E_NOINTERFACE, at);
    return *m_port;
}

int Markup::TwipsToPixels(Twips twips, Position at) const
{
    int length = ClampToInt(twips);
    CheckHResult(Port(at).TwipsToPixels(&length), at);
    return length;
}

Bstr Markup::ToString(Position at)
{
    // A writer refuses to give its text before the first write.
    Write(L"", at);
    return Get(m_writer, &ITavirelHTMLTextWriter::ToString, at);
}

ScopedZoom::ScopedZoom(Markup& out, double zoomFactor) noexcept
    : m_port(out.m_port), m_previous(GetOr(m_port, &ITavirelHTMLTextWriterPort::get_ZoomFactor, 1.0))
{
    if (m_port)
        m_port->put_ZoomFactor(zoomFactor);
}

ScopedZoom::~ScopedZoom()
{
    if (m_port)
        m_port->put_ZoomFactor(m_previous);
}

} // namespace folvane
