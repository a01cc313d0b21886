/*
 * Overrides the listed writer methods so that each one first runs a hook and then passes its
 * arguments on to CTavirelHTMLTextWriter. The hook raises one count shared by all these methods
 * and hands the new value to an optional action, so a test can step in at a chosen call, whichever
 * method that is. The action runs before the base method, so the library's writer has not yet
 * carried out the call when the action sees it.
 */
#pragma once

// A host's writer that counts its calls, for the tests of what a host's code may do from inside them.

#include "markup/html_text_writer_object.h"

#include <functional>

namespace folvane::test {

/// Counts the calls of a host's object, and hands each count to the host's action.
struct CallCounter {
    // The new count is stored before the action's body runs, so the first call is number 1 and an
    // action may call the writer again: a write made from inside call 3 arrives here as call 4.
    // Such an action needs a condition on the number, or it recurses without end.
    void Call()
    {
        if (action)
            action(++calls);
        else
            ++calls;
    }

    // Runs on for the life of the object. The writer's Reset does not clear it but is itself
    // counted as a call.
    size_t calls = 0;
    std::function<void(size_t call)> action;
};

/// A host's writer, built on the library's but not passing for it.
class HostsWriter : public CTavirelHTMLTextWriter, public CallCounter {
public:
    using InterfaceMap = Interfaces<ITavirelHTMLTextWriter, ITavirelHTMLTextWriterPort, ISupportErrorInfo>;

    // clang-format off
#define FOLVANE_COUNTED(name, parameters, arguments) \
    HRESULT name parameters noexcept override { Call(); return CTavirelHTMLTextWriter::name arguments; }
    // The overrides are noexcept, so an exception that leaves the action ends the process through
    // std::terminate.
    FOLVANE_COUNTED(ToString, (BSTR* text), (text))
    FOLVANE_COUNTED(Reset, (), ())
    FOLVANE_COUNTED(get_OutputSchema, (TavirelHtmlOutputSchema* schema), (schema))
    FOLVANE_COUNTED(WriteTwipsClipRect, (int top, int left, int bottom, int right), (top, left, bottom, right))
    FOLVANE_COUNTED(WriteTwipsPosition, (int top, int left), (top, left))
    FOLVANE_COUNTED(WriteTwipsSize, (int width, int height), (width, height))
    FOLVANE_COUNTED(WriteCoordsInPixels, (int left, int top, int right, int bottom), (left, top, right, bottom))
    FOLVANE_COUNTED(WriteAttributeInPixels, (AttributeKey key, int twips), (key, twips))
    FOLVANE_COUNTED(WriteStyleInPixels, (StyleKey key, int twips), (key, twips))
    FOLVANE_COUNTED(WriteStyleInPoints, (StyleKey key, int twips), (key, twips))
    FOLVANE_COUNTED(WriteFontSizeStyle, (LPWSTR name, int twips), (name, twips))
    FOLVANE_COUNTED(AddStyleAttribute, (StyleKey key, LPWSTR value), (key, value))
    FOLVANE_COUNTED(AddStyleAsStringAttribute, (LPWSTR name, LPWSTR value), (name, value))
    FOLVANE_COUNTED(AddAttribute, (AttributeKey key, LPWSTR value), (key, value))
    FOLVANE_COUNTED(Write, (LPWSTR text), (text))
    FOLVANE_COUNTED(WriteChar, (unsigned short ch), (ch))
    FOLVANE_COUNTED(WriteLine, (), ())
    FOLVANE_COUNTED(RenderBeginTag, (TagKey key), (key))
    FOLVANE_COUNTED(RenderEndTag, (), ())
    FOLVANE_COUNTED(RenderText, (LPWSTR text), (text))
    FOLVANE_COUNTED(RenderLinkText, (LPWSTR text, LPWSTR url), (text, url))
    FOLVANE_COUNTED(WriteAttribute, (LPWSTR name, LPWSTR value), (name, value))
    FOLVANE_COUNTED(WriteStyleAttribute, (LPWSTR name, LPWSTR value), (name, value))
    FOLVANE_COUNTED(WriteBeginTag, (LPWSTR name), (name))
    FOLVANE_COUNTED(WriteFullBeginTag, (LPWSTR name), (name))
    FOLVANE_COUNTED(WriteEndTag, (LPWSTR name), (name))
    FOLVANE_COUNTED(TwipSizeToPixelSize, (int* cx, int* cy), (cx, cy))
    FOLVANE_COUNTED(TwipsToPixels, (int* length), (length))
    FOLVANE_COUNTED(get_ZoomFactor, (double* zoomFactor), (zoomFactor))
    FOLVANE_COUNTED(put_ZoomFactor, (double zoomFactor), (zoomFactor))
#undef FOLVANE_COUNTED
    // clang-format on
};

} // namespace folvane::test
