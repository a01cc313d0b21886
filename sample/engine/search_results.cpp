#include "engine/search_results.h"

#include "engine/base/engine_object.h"
#include "engine/collection.h"

#include <memory>

namespace folvane::sample {
namespace {

using SharedResults = std::shared_ptr<const SearchResultsSpec>;

template <class List>
long CountOf(const List& list)
{
    return static_cast<long>(list.size());
}

template <class List>
bool HasIndex(const List& list, long index)
{
    return index >= 0 && index < CountOf(list);
}

HRESULT CopyValue(VARIANT& out, const ResultValue& value)
{
    constexpr VARTYPE kTypes[] = {VT_EMPTY, VT_NULL, VT_BSTR, VT_I4, VT_R8, VT_BOOL, VT_DISPATCH};
    if (const auto* scalar = std::get_if<ScalarValue>(&value)) {
        out = scalar->value;
        return S_OK;
    }
    out = {};
    if (const auto* text = std::get_if<std::wstring>(&value)) {
        out.bstrVal = SysAllocStringLen(text->data(), static_cast<UINT>(text->size()));
        if (!out.bstrVal)
            return E_OUTOFMEMORY;
    } else if (const auto* integer = std::get_if<int>(&value)) {
        out.lVal = *integer;
    } else if (const auto* fraction = std::get_if<double>(&value)) {
        out.dblVal = *fraction;
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        out.boolVal = Flag(*flag);
    } else if (const auto* object = std::get_if<ComPtr<IDispatch>>(&value)) {
        out.pdispVal = ComPtr(*object).Detach();
    }
    out.vt = kTypes[value.index()];
    return S_OK;
}

class ValueObject final : public EngineObject<IDispatch> {
public:
    explicit ValueObject(std::optional<int> value) : m_value(value) {}

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* out, EXCEPINFO*, UINT*) override
    {
        if (member != DISPID_VALUE || !(flags & DISPATCH_PROPERTYGET) || !out)
            return DISP_E_MEMBERNOTFOUND;
        *out = {};
        if (m_value) {
            out->vt = VT_I4;
            out->lVal = *m_value;
        } else {
            out->vt = VT_DISPATCH;
            out->pdispVal = ComPtr<IDispatch>(this).Detach();
        }
        return S_OK;
    }

private:
    std::optional<int> m_value;
};

class RowObject final : public EngineObject<ISearchResultRow> {
public:
    RowObject(SharedResults results, long position) : m_results(std::move(results)), m_row(m_results->rows[position]) {}

    STDMETHODIMP get_Count(long* out) override { return Answer(out, CountOf(m_row)); }
    STDMETHODIMP get_Value(long index, VARIANT* out) override
    {
        return AnswerWith(out, [&] { return HasIndex(m_row, index) ? CopyValue(*out, m_row[index]) : E_INVALIDARG; });
    }

private:
    SharedResults m_results;
    const ResultRow& m_row;
};

// A field, and also the group level that groups by it.
class FieldDefinition final : public EngineObject<ISearchResultField, ISearchResultGroupLevel> {
public:
    explicit FieldDefinition(std::wstring name) : m_name(std::move(name)) {}

    STDMETHODIMP get_Name(BSTR* out) override { return Answer(out, m_name); }
    STDMETHODIMP get_Field(ISearchResultField** out) override { return Answer(out, this); }

private:
    std::wstring m_name;
};

ComPtr<IReportObjectCollection> MakeFields(const std::vector<std::wstring>& names)
{
    return CollectionOf(names, NewObject<FieldDefinition, const std::wstring&>);
}

class CursorObject final : public EngineObject<ISearchResultCursor, ISearchResultRows, ISearchResultRowsMetadata,
                                               ISearchResultRowsDefinition, ISearchResultGroupContext> {
public:
    explicit CursorObject(SharedResults results) : m_results(std::move(results)) {}

    STDMETHODIMP get_CurrentRow(ISearchResultRow** out) override
    {
        return AnswerWithNew(out, [&] { return IsOnRow() ? NewObject<RowObject>(m_results, m_position) : nullptr; });
    }
    STDMETHODIMP get_Position(long* out) override { return Answer(out, m_position); }
    STDMETHODIMP MoveLast() override { return Store(m_position, CountOf(m_results->rows) - 1); }
    STDMETHODIMP MoveTo(long position, long) override { return Store(m_position, position); }
    STDMETHODIMP MoveNext(VARIANT_BOOL* out) override
    {
        if (IsOnRow())
            ++m_position;
        return Answer(out, Flag(IsOnRow()));
    }

    STDMETHODIMP get_Metadata(ISearchResultRowsMetadata** out) override { return Answer(out, this); }
    STDMETHODIMP get_Definition(ISearchResultRowsDefinition** out) override { return Answer(out, this); }
    STDMETHODIMP get_Fields(IReportObjectCollection** out) override
    {
        return AnswerWithNew(out, [&] { return MakeFields(m_results->fields); });
    }
    STDMETHODIMP get_GroupContext(ISearchResultGroupContext** out) override { return Answer(out, this); }
    STDMETHODIMP get_GroupPath(BSTR* out) override { return Answer(out, m_results->groupPath); }

private:
    bool IsOnRow() const { return HasIndex(m_results->rows, m_position); }

    SharedResults m_results;
    long m_position = 0;
};

class CaptionList final : public EngineObject<ISearchResultCaptions> {
public:
    explicit CaptionList(std::vector<std::wstring> captions) : m_captions(std::move(captions)) {}

    STDMETHODIMP get_Count(long* out) override { return Answer(out, CountOf(m_captions)); }
    STDMETHODIMP get_Item(long index, BSTR* out) override
    {
        return HasIndex(m_captions, index) ? Answer(out, m_captions[index]) : E_INVALIDARG;
    }

private:
    std::vector<std::wstring> m_captions;
};

class ColumnStyle final : public EngineObject<ISearchResultColumnStyle> {
public:
    explicit ColumnStyle(ResultColumnSpec column) : m_column(std::move(column)) {}

    STDMETHODIMP get_FormatString(BSTR* out) override { return Answer(out, m_column.format); }
    STDMETHODIMP get_CssClass(BSTR* out) override { return Answer(out, m_column.cssClass); }

private:
    ResultColumnSpec m_column;
};

class ResultsObject final : public EngineObject<ISearchResultsContent> {
public:
    explicit ResultsObject(SearchResultsSpec results)
        : m_results(std::make_shared<const SearchResultsSpec>(std::move(results))), m_classes(m_results->classes)
    {
    }

    STDMETHODIMP get_Rows(ISearchResultCursor** out) override
    {
        return AnswerWithNew(out, [&] { return NewObject<CursorObject>(m_results); });
    }
    STDMETHODIMP get_Captions(ISearchResultCaptions** out) override
    {
        return AnswerWithNew(out, [&] { return NewObject<CaptionList>(m_results->captions); });
    }
    STDMETHODIMP get_ColumnStyles(IReportObjectCollection** out) override
    {
        return AnswerWithNew(
            out, [&] { return CollectionOf(m_results->columns, NewObject<ColumnStyle, const ResultColumnSpec&>); });
    }
    STDMETHODIMP get_GroupLevels(IReportObjectCollection** out) override
    {
        return AnswerWithNew(
            out, [&] { return m_results->groupFields.empty() ? nullptr : MakeFields(m_results->groupFields); });
    }
    STDMETHODIMP get_RowCount(long* out) override
    {
        return Answer(out, m_results->rowCount.value_or(CountOf(m_results->rows)));
    }
    STDMETHODIMP get_FirstRow(long* out) override { return Answer(out, m_results->firstRow); }
    STDMETHODIMP get_Title(BSTR* out) override { return Answer(out, m_results->title); }
    STDMETHODIMP get_TopToolbar(IToolbarContent** out) override { return Answer(out, m_results->topToolbar); }
    STDMETHODIMP get_BottomToolbar(IToolbarContent** out) override { return Answer(out, m_results->bottomToolbar); }
    STDMETHODIMP get_ShowRowNumbers(VARIANT_BOOL* out) override { return Answer(out, m_results->showRowNumbers); }
    STDMETHODIMP get_FullWidth(VARIANT_BOOL* out) override { return Answer(out, m_results->fullWidth); }
    STDMETHODIMP get_EnableLinks(VARIANT_BOOL* out) override { return Answer(out, m_results->enableLinks); }

    STDMETHODIMP get_RowCssClass(BSTR* out) override { return Answer(out, m_classes.row); }
    STDMETHODIMP get_AlternateRowCssClass(BSTR* out) override { return Answer(out, m_classes.alternateRow); }
    STDMETHODIMP get_RowNumberCssClass(BSTR* out) override { return Answer(out, m_classes.rowNumber); }
    STDMETHODIMP get_CaptionCssClass(BSTR* out) override { return Answer(out, m_classes.caption); }
    STDMETHODIMP get_TitleCssClass(BSTR* out) override { return Answer(out, m_classes.title); }
    STDMETHODIMP get_TableCssClass(BSTR* out) override { return Answer(out, m_classes.table); }

private:
    SharedResults m_results;
    const ResultClasses& m_classes;
};

} // namespace

ComPtr<IDispatch> MakeValueObject(std::optional<int> value)
{
    return NewObject<ValueObject>(value);
}

ComPtr<ISearchResultsContent> MakeSearchResults(SearchResultsSpec results)
{
    return NewObject<ResultsObject>(std::move(results));
}

} // namespace folvane::sample
