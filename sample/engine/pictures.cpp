/*
 * Makes picture, graph and Flash objects, which share one base that holds a format and a stream,
 * and prepares the bytes for such streams. A drawing recorded as a metafile passes through
 * FinishMetafile to become bytes, then through MemoryStream to become a stream, which goes into
 * the object's description.
 */
#include "engine/pictures.h"

#include "com/scope_exit.h"
#include "engine/base/report_object_base.h"
#include "engine/base/text_list.h"

#include <new>

namespace folvane::sample {
namespace {

template <class... Interfaces>
class PictureObject : public ReportObjectBase<Interfaces...> {
public:
    PictureObject(ObjectSpec object, ReportObjectKind kind, PictureSpec picture)
        : PictureObject::ReportObjectBase(std::move(object), kind), m_picture(std::move(picture))
    {
    }

    // Answer comes from a base that depends on the template's parameters, so the compiler finds it
    // only through this->.
    STDMETHODIMP get_PictureFormat(PictureFormat* out) override { return this->Answer(out, m_picture.format); }
    STDMETHODIMP get_PictureStream(IStream** out) override { return this->Answer(out, m_picture.stream); }

private:
    PictureSpec m_picture;
};

class FlashObject final : public PictureObject<IFlashObject, IFlashMovie> {
public:
    // The stream is copied into the base, not moved, because it is tested again afterwards to see
    // whether a movie is embedded. With a stream and no flags given, both flags are true; a given
    // isMovieEmbedded also becomes the default of isEmbedded.
    FlashObject(ObjectSpec object, FlashSpec flash)
        : PictureObject(std::move(object), ReportObjectKind_Flash, {PictureFormat_FlashMovie, flash.stream}),
          m_isMovieEmbedded(flash.isMovieEmbedded.value_or(flash.stream.Get() != nullptr)),
          m_isEmbedded(flash.isEmbedded.value_or(m_isMovieEmbedded)), m_url(std::move(flash.url)),
          m_names(std::move(flash.variableNames)), m_values(std::move(flash.variableValues))
    {
    }

    STDMETHODIMP get_IsMovieEmbedded(VARIANT_BOOL* out) override { return Answer(out, m_isMovieEmbedded); }

    STDMETHODIMP get_MovieUrl(BSTR* out) override { return Answer(out, m_url); }
    STDMETHODIMP get_VariableNames(const FlashVariableNode** out) override { return Answer(out, m_names.First()); }
    STDMETHODIMP get_VariableValues(const FlashVariableNode** out) override { return Answer(out, m_values.First()); }
    STDMETHODIMP get_IsEmbedded(VARIANT_BOOL* out) override { return Answer(out, m_isEmbedded); }

private:
    // Must stay declared before m_isEmbedded, whose initial value reads it: members are
    // initialized in the order of declaration.
    Flag m_isMovieEmbedded;
    Flag m_isEmbedded;
    std::wstring m_url;
    TextList<FlashVariableNode> m_names;
    TextList<FlashVariableNode> m_values;
};

} // namespace

ComPtr<IStream> MemoryStream(std::span<const BYTE> bytes)
{
    ComPtr<IStream> stream;
    // TRUE makes the stream free its memory when the last reference goes.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Put())))
        throw std::bad_alloc();
    if (!bytes.empty() && FAILED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr)))
        throw std::bad_alloc();
    // Writing leaves the position at the end, where a reader would find no bytes.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    return stream;
}

std::vector<BYTE> FinishMetafile(HDC recorder)
{
    // Closing ends the recording context, so the caller must have given up the handle and must not
    // delete it.
    const HENHMETAFILE metafile = CloseEnhMetaFile(recorder);
    const ScopeExit release([metafile] { DeleteEnhMetaFile(metafile); });
    // The first call, without a buffer, asks for the size; the second copies the bytes, which then
    // outlive the metafile.
    std::vector<BYTE> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, static_cast<UINT>(bytes.size()), bytes.data());
    return bytes;
}

ObjectPtr Picture(ObjectSpec object, PictureSpec picture)
{
    return NewObject<PictureObject<IPictureObject>>(std::move(object), ReportObjectKind_Picture, std::move(picture));
}

ObjectPtr Graph(ObjectSpec object, PictureSpec picture)
{
    return NewObject<PictureObject<IPictureObject>>(std::move(object), ReportObjectKind_Graph, std::move(picture));
}

ObjectPtr Flash(ObjectSpec object, FlashSpec flash)
{
    return NewObject<FlashObject>(std::move(object), std::move(flash));
}

} // namespace folvane::sample
