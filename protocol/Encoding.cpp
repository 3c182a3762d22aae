#include "protocol/Protocol.h"

#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/variant.hpp>
#include <cereal/types/vector.hpp>

// cereal's own binary archives work on streams and believe any length they read. These work on a packet,
// and the reader believes nothing.
namespace wire {

class Writer : public cereal::OutputArchive<Writer, cereal::AllowEmptyClassElision> {
public:
    Writer() : OutputArchive(this) {}

    void Put(const void* data, std::size_t size)
    {
        const auto* first = static_cast<const std::uint8_t*>(data);
        packet.insert(packet.end(), first, first + size);
    }

    Bytes packet;
};

class Reader : public cereal::InputArchive<Reader, cereal::AllowEmptyClassElision> {
public:
    explicit Reader(ByteView packet) : InputArchive(this), rest(packet) {}

    void Need(std::size_t size) const
    {
        if (size > rest.size())
            throw cereal::Exception("the packet is too short");
    }

    void Take(void* data, std::size_t size)
    {
        Need(size);
        std::copy_n(rest.begin(), size, static_cast<std::uint8_t*>(data));
        rest = rest.subspan(size);
    }

    ByteView rest;
};

template <class T>
std::enable_if_t<std::is_arithmetic_v<T>> save(Writer& writer, const T& value)
{
    writer.Put(&value, sizeof value);
}

template <class T>
std::enable_if_t<std::is_arithmetic_v<T>> load(Reader& reader, T& value)
{
    std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T> raw{};
    reader.Take(&raw, sizeof raw);
    value = static_cast<T>(raw);
}

template <class T>
void save(Writer& writer, const cereal::BinaryData<T>& block)
{
    writer.Put(block.data, block.size);
}

template <class T>
void load(Reader& reader, cereal::BinaryData<T>& block)
{
    reader.Take(block.data, block.size);
}

template <class T>
void save(Writer& writer, const cereal::SizeTag<T>& tag)
{
    writer(tag.size);
}

template <class T>
void load(Reader& reader, cereal::SizeTag<T>& tag)
{
    reader(tag.size);
    reader.Need(tag.size);
}

template <class Archive, class T>
void serialize(Archive& archive, cereal::NameValuePair<T>& pair)
{
    archive(pair.value);
}

template <class Archive>
void serialize(Archive& archive, Size& size)
{
    archive(size.cx, size.cy);
}

template <class Archive>
void serialize(Archive& archive, Rect& rect)
{
    archive(rect.left, rect.top, rect.right, rect.bottom);
}

}

CEREAL_SETUP_ARCHIVE_TRAITS(wire::Reader, wire::Writer)

namespace wire {
namespace {

template <class T>
Bytes EncodeAny(const T& value)
{
    Writer writer;
    writer(value);
    return std::move(writer.packet);
}

template <class T>
std::optional<T> DecodeAny(ByteView packet)
try {
    if (ReadAt<std::uint32_t>(packet) >= std::variant_size_v<T>)
        return std::nullopt;
    T value;
    Reader reader(packet);
    reader(value);
    return reader.rest.empty() ? std::optional(std::move(value)) : std::nullopt;
} catch (const cereal::Exception&) {
    return std::nullopt;
}

}

Bytes Encode(const AnyRequest& request)
{
    return EncodeAny(request);
}

Bytes Encode(const AnyReply& reply)
{
    return EncodeAny(reply);
}

std::optional<AnyRequest> DecodeRequest(ByteView packet)
{
    return DecodeAny<AnyRequest>(packet);
}

std::optional<AnyReply> DecodeReply(ByteView packet)
{
    return DecodeAny<AnyReply>(packet);
}

}
