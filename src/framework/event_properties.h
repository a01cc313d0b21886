#pragma once

// The arguments of the per-object events. They are ordinary counted objects, because script hosts keep them.

#include "com/dual.h"
#include "com/object.h"
#include "com/property.h"
#include "markup/markup.h"

#include <array>

namespace folvane {

// The script handlers that are written as attributes, in the order in which they are written.
// clang-format off
#define FOLVANE_WRITTEN_HANDLERS(X) \
    X(OnClickHandler, TavirelHtmlTextWriterAttribute_Onclick) \
    X(OnContextMenuHandler, TavirelHtmlTextWriterAttribute_ONCONTEXTMENU) \
    X(OnDBClickHandler, TavirelHtmlTextWriterAttribute_ONDBCLICK) \
    X(OnMouseDownHandler, TavirelHtmlTextWriterAttribute_ONMOUSEDOWN) \
    X(OnMouseEnterHandler, TavirelHtmlTextWriterAttribute_ONMOUSEENTER) \
    X(OnMouseLeaveHandler, TavirelHtmlTextWriterAttribute_ONMOUSELEAVE) \
    X(OnMouseMoveHandler, TavirelHtmlTextWriterAttribute_ONMOUSEMOVE) \
    X(OnMouseOutHandler, TavirelHtmlTextWriterAttribute_ONMOUSEOUT) \
    X(OnMouseOverHandler, TavirelHtmlTextWriterAttribute_ONMOUSEOVER) \
    X(OnMouseUpHandler, TavirelHtmlTextWriterAttribute_ONMOUSEUP) \
    X(OnSelectHandler, TavirelHtmlTextWriterAttribute_ONSELECT) \
    X(OnSelectionChangeHandler, TavirelHtmlTextWriterAttribute_ONSELECTCHANGE) \
    X(OnSelectStartHandler, TavirelHtmlTextWriterAttribute_ONSELECTSTART) \
    X(OnDragHandler, TavirelHtmlTextWriterAttribute_ONDRAG) \
    X(OnDragStartHandler, TavirelHtmlTextWriterAttribute_ONDRAGSTART) \
    X(OnDragEndHandler, TavirelHtmlTextWriterAttribute_ONDRAGEND) \
    X(OnDragEnterHandler, TavirelHtmlTextWriterAttribute_ONDRAGENTER) \
    X(OnDragLeaveHandler, TavirelHtmlTextWriterAttribute_ONDRAGLEAVE) \
    X(OnDragOverHandler, TavirelHtmlTextWriterAttribute_ONDRAGOVER) \
    X(OnKeyDownHandler, TavirelHtmlTextWriterAttribute_ONKEYDOWN) \
    X(OnKeyUpHandler, TavirelHtmlTextWriterAttribute_ONKEYUP) \
    X(OnKeyPressHandler, TavirelHtmlTextWriterAttribute_ONKEYPRESS) \
    X(OnFocusHandler, TavirelHtmlTextWriterAttribute_ONFOCUS) \
    X(OnFocusInHandler, TavirelHtmlTextWriterAttribute_ONFOCUSIN) \
    X(OnFocusOutHandler, TavirelHtmlTextWriterAttribute_ONFOCUSOUT) \
    X(OnStopHandler, TavirelHtmlTextWriterAttribute_ONSTOP) \
    X(OnBlurHandler, TavirelHtmlTextWriterAttribute_ONBLUR)
// clang-format on

class CRenderObjectEventProperties : public Dual<IBeforeRenderObjectEventProperties>,
                                     public SupportsErrorInfo<IBeforeRenderObjectEventProperties> {
public:
    using InterfaceMap = Interfaces<IBeforeRenderObjectEventProperties, ISupportErrorInfo>;

    /// Also forgets the texts that sinks set for the previous object.
    void InitRenderObjectEventProperties(IUnknown& object, ITavirelHTMLTextWriter& writer) noexcept;

    /// Adds the handlers that sinks have set to the element that is opened next.
    void WriteEventHandlerAttributes(Markup& out) const;

    HRESULT get_Object(IUnknown** out) noexcept override { return CopyOut(m_object, out); }
    HRESULT get_Writer(ITavirelHTMLTextWriter** out) noexcept override { return CopyOut(m_writer, out); }

    // clang-format off
#define FOLVANE_TEXT_PROPERTY(name, ...) \
    HRESULT get_##name(BSTR* out) noexcept override { return GetText(k##name, out); } \
    HRESULT put_##name(BSTR text) noexcept override { return PutText(k##name, text); }
    FOLVANE_WRITTEN_HANDLERS(FOLVANE_TEXT_PROPERTY)
    // These two are kept for later sinks to read, and are not written.
    FOLVANE_TEXT_PROPERTY(OnDropHandler)
    FOLVANE_TEXT_PROPERTY(Attribute)
#undef FOLVANE_TEXT_PROPERTY
    // clang-format on

protected:
    /// The host may keep this object after the render; what it holds is the host's.
    void FinalRelease() noexcept
    {
        LetGoOf(m_object, m_writer);
    }

private:
#define FOLVANE_TEXT_INDEX(name, key) k##name,
    enum TextIndex { FOLVANE_WRITTEN_HANDLERS(FOLVANE_TEXT_INDEX) kOnDropHandler, kAttribute, kTextCount };
#undef FOLVANE_TEXT_INDEX

    HRESULT GetText(TextIndex index, BSTR* out) const noexcept;
    HRESULT PutText(TextIndex index, BSTR text) noexcept;

    ComPtr<IUnknown> m_object;
    ComPtr<ITavirelHTMLTextWriter> m_writer;
    std::array<Bstr, kTextCount> m_texts;
    bool m_changed = false;
};

class CAfterRenderObjectEventProperties : public Dual<IAfterRenderObjectEventProperties> {
public:
    using InterfaceMap = Interfaces<IAfterRenderObjectEventProperties>;

    void InitAfterRenderObjectEventProperties(ITavirelHTMLTextWriter& writer, IUnknown& renderer,
                                              IUnknown& object) noexcept
    {
        m_writer.Assign(&writer);
        m_renderer.Assign(&renderer);
        m_object.Assign(&object);
    }

    HRESULT get_Object(IUnknown** out) noexcept override { return CopyOut(m_object, out); }
    HRESULT get_Writer(ITavirelHTMLTextWriter** out) noexcept override { return CopyOut(m_writer, out); }
    HRESULT get_ObjectRenderer(IUnknown** out) noexcept override { return CopyOut(m_renderer, out); }

protected:
    void FinalRelease() noexcept { LetGoOf(m_writer, m_renderer, m_object); }

private:
    ComPtr<ITavirelHTMLTextWriter> m_writer;
    ComPtr<IUnknown> m_renderer;
    ComPtr<IUnknown> m_object;
};

/// Which attributes an object's tag gets.
struct TagFlags {
    bool posSizeAttribute = true;
    bool needEventAttribute = true;
    bool needAlignAttributeWhenNoBorders = true;
    bool alwaysNeedAlignAttribute = true;
    bool needStyleAttribute = true;
    bool needIdAttribute = false;
};

class CBeforeRenderObjectTagEventProperties : public Dual<IBeforeRenderObjectTagEventProperties> {
public:
    using InterfaceMap = Interfaces<IBeforeRenderObjectTagEventProperties>;

    void InitBeforeRenderObjectTagEventProperties(ITavirelHTMLTextWriter& writer) noexcept
    {
        m_writer.Assign(&writer);
        m_flags = {};
    }
    TagFlags Flags() const noexcept { return m_flags; }

    HRESULT get_Writer(ITavirelHTMLTextWriter** out) noexcept override { return CopyOut(m_writer, out); }
    FOLVANE_EXACT_FLAG_PROPERTY(NeedIdAttribute, m_flags.needIdAttribute)
    FOLVANE_EXACT_FLAG_PROPERTY(NeedStyleAttribute, m_flags.needStyleAttribute)
    FOLVANE_EXACT_FLAG_PROPERTY(AlwaysNeedAlignAttribute, m_flags.alwaysNeedAlignAttribute)
    FOLVANE_EXACT_FLAG_PROPERTY(NeedAlignAttributeWhenNoBorders, m_flags.needAlignAttributeWhenNoBorders)
    FOLVANE_EXACT_FLAG_PROPERTY(NeedEventAttribute, m_flags.needEventAttribute)
    FOLVANE_EXACT_FLAG_PROPERTY(PosSizeAttribute, m_flags.posSizeAttribute)

protected:
    void FinalRelease() noexcept { LetGoOf(m_writer); }

private:
    ComPtr<ITavirelHTMLTextWriter> m_writer;
    TagFlags m_flags;
};

class CRenderDetailTagEventProperties : public Dual<IRenderDetailTagEventProperties> {
public:
    using InterfaceMap = Interfaces<IRenderDetailTagEventProperties>;

    void InitRenderDetailTagEventProperties(ITavirelHTMLTextWriter& writer, bool canSupportAdornment) noexcept
    {
        m_writer.Assign(&writer);
        m_canSupportAdornment = canSupportAdornment;
    }

    HRESULT get_Writer(ITavirelHTMLTextWriter** out) noexcept override { return CopyOut(m_writer, out); }
    FOLVANE_EXACT_FLAG_PROPERTY(CanSupportAdornment, m_canSupportAdornment)

protected:
    void FinalRelease() noexcept { LetGoOf(m_writer); }

private:
    ComPtr<ITavirelHTMLTextWriter> m_writer;
    bool m_canSupportAdornment = true;
};

struct BookmarkLink {
    Bstr dataContext;
    Bstr objectName;
    Bstr reportUri;
};

class CRenderReportPartBookmarkEventProperties : public Dual<IRenderReportPartBookmarkEventProperties> {
public:
    using InterfaceMap = Interfaces<IRenderReportPartBookmarkEventProperties>;

    explicit CRenderReportPartBookmarkEventProperties(BookmarkLink link) noexcept : m_link(std::move(link)) {}
    const BookmarkLink& Link() const noexcept { return m_link; }

    FOLVANE_PROPERTY(ReportURI, BSTR, m_link.reportUri)
    FOLVANE_PROPERTY(DataContext, BSTR, m_link.dataContext)
    FOLVANE_PROPERTY(ObjectName, BSTR, m_link.objectName)

private:
    BookmarkLink m_link;
};

} // namespace folvane
