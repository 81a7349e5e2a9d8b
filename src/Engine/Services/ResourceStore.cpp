/*
 * Builds the text and raw-byte loads on top of Read. Both ask for the same extensions, so one path
 * leads both to the same file, and they differ only in what they do with its bytes.
 */
#include "Engine/Services/ResourceStore.h"

#include <array>

namespace Engine {

std::span<const std::string_view> ResourceStore::TextExtensions() {
    // Static, because the returned span points into this array after the call has ended.
    static constexpr std::array<std::string_view, 3> extensions{".txt", ".json", ".bytes"};
    return extensions;
}

AsyncOperation<> ResourceStore::InitializeAsync() {
    auto operation = AsyncOperation<>::Create();
    MainThreadDispatcher::Post([operation]() mutable { operation.SetResult(); });
    return operation;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) const {
    auto file = Read(path, TextExtensions());
    if (!file)
        return std::nullopt;
    // A byte-order mark would otherwise stick to the first word of the text.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string text(file->bytes.begin(), file->bytes.end());
    if (text.starts_with(byteOrderMark))
        text.erase(0, byteOrderMark.size());
    return text;
}

std::optional<std::vector<std::uint8_t>> ResourceStore::LoadBytes(std::string_view path) const {
    auto file = Read(path, TextExtensions());
    if (!file)
        return std::nullopt;
    // The bytes are a member of the local file, so without the move they would be copied.
    return std::move(file->bytes);
}

} // namespace Engine
