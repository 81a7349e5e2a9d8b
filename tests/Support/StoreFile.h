#pragma once
// A preference store's file read and damaged byte by byte, without the store (which would copy
// it, or mend it): what a damaged disk or a careless hand does to a player's data folder.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace TestSupport::StoreFile {

constexpr std::size_t k_pageSize = 4096; // SQLite's default

std::string Bytes(const std::filesystem::path& file);
void PatchBytes(const std::filesystem::path& file, std::size_t offset, std::string_view bytes);
// Overwrites the whole page (numbered from 1) with one byte.
void OverwritePage(const std::filesystem::path& file, std::size_t page, char byte);
// The number (from 1) of the page where text first starts; 0 when the file does not hold it.
std::size_t PageHolding(const std::filesystem::path& file, std::string_view text);
// Changes the middle character of the text wherever the file holds it (a page that an earlier
// save left free may hold it too), as one bad byte does where SQLite does not look.
void ChangeTextEverywhere(const std::filesystem::path& file, std::string_view text);
// Overwrites with one byte every page where the text starts.
void OverwritePagesHolding(const std::filesystem::path& file, std::string_view text, char byte);
// The rows of the store's table as they are in the file; none when it cannot be read.
std::map<std::string, std::string> Rows(const std::filesystem::path& file);

} // namespace TestSupport::StoreFile
