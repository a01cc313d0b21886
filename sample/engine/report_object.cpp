/*
 * Holds the parts common to report objects: their bookmark, the choice between one text and
 * several lines, and an object without content.
 */
#include "engine/report_object.h"

#include "engine/base/report_object_base.h"

namespace folvane::sample {
namespace {

// One object serves as both the bookmark and its target, so get_Target hands out this object
// itself.
class Bookmark final : public EngineObject<IReportPartBookmark, IReportPartBookmarkTarget> {
public:
    explicit Bookmark(const BookmarkSpec& bookmark) : m_bookmark(bookmark) {}

    STDMETHODIMP get_ReportURI(BSTR* out) override { return Answer(out, m_bookmark.reportUri); }
    STDMETHODIMP get_Target(IReportPartBookmarkTarget** out) override { return Answer(out, this); }

    STDMETHODIMP get_ObjectName(BSTR* out) override { return Answer(out, m_bookmark.objectName); }
    STDMETHODIMP get_DataContext(BSTR* out) override { return Answer(out, m_bookmark.dataContext); }

private:
    BookmarkSpec m_bookmark;
};

} // namespace

ComPtr<IReportPartBookmark> MakeBookmark(const BookmarkSpec& bookmark)
{
    // A given isLink alone makes no bookmark.
    if (bookmark.objectName.empty() && bookmark.dataContext.empty() && bookmark.reportUri.empty())
        return nullptr;
    return NewObject<Bookmark>(bookmark);
}

std::vector<std::wstring> LinesOf(const ObjectSpec& object)
{
    // Lines win over text when both are given. The text "a" alone gives one line, and neither
    // gives none, not one empty line.
    return object.lines.empty() && !object.text.empty() ? std::vector{object.text} : object.lines;
}

ObjectPtr Blank(ObjectSpec object)
{
    return NewObject<ReportObjectBase<IReportObject>>(std::move(object), ReportObjectKind_OtherKind14);
}

} // namespace folvane::sample
