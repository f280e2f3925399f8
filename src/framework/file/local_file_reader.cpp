/*
 * Takes in a whole file at construction and then serves it from memory, line by line or as the
 * remainder. The enciphered reader fetches each raw line through the plain reader and deciphers it
 * separately.
 */
#include "framework/file/local_file_reader.h"

#include <iterator>
#include <utility>

#include "engine/io/data_file.h"

namespace duovex::framework {

LocalFileReader::LocalFileReader(const std::filesystem::path& file_name, IfDamaged if_damaged) {
  engine::DataFile file;
  if (if_damaged == IfDamaged::SetAside) {
    file = engine::ReadDataFile(file_name, kLargestFile);
  } else {
    support::ReadFailure failure{};
    file.text = support::ReadFile(file_name, kLargestFile, &failure);
    // A file that is merely missing still counts as writable, so it ends in the plain IOException
    // below.
    file.writable = file.text || failure != support::ReadFailure::Failed;
  }
  if (!file.writable)
    throw UnreadableFileException("Could not read file '" + file_name.string() + "'.");
  if (!file.text) throw IOException("Could not open file '" + file_name.string() + "'.");
  reader_.str(std::move(*file.text));
}

std::optional<std::string> LocalFileReader::ReadLine() {
  std::string line;
  if (!std::getline(reader_, line)) return std::nullopt;
  // Accepts CRLF endings: "a\r\n" gives "a".
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

std::optional<std::string> LocalFileReader::ReadToEnd() {
  std::string rest(std::istreambuf_iterator<char>(reader_), {});
  if (rest.empty()) return std::nullopt;
  return rest;
}

std::optional<std::string> EncryptedLocalReader::ReadLine() {
  const auto line = LocalFileReader::ReadLine();
  if (!line) return std::nullopt;
  return converter_.Decrypt(*line);
}

std::optional<std::string> EncryptedLocalReader::ReadToEnd() {
  auto text = ReadLine();
  if (!text) return std::nullopt;
  while (const auto line = ReadLine()) *text += '\n' + *line;
  // "a\n\n" becomes "a". For text of line feeds only, npos + 1 wraps to 0 and everything is
  // erased, giving an empty string.
  text->erase(text->find_last_not_of('\n') + 1);
  return text;
}

}  // namespace duovex::framework
