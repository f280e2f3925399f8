#include "framework/file/local_file_reader.h"

#include <iterator>

#include "framework/errors/exceptions.h"
#include "framework/logging/logger.h"

namespace duovex::framework {

LocalFileReader::LocalFileReader(const std::filesystem::path& file_name)
    : file_name_(file_name), reader_(file_name, std::ios::binary) {
  std::error_code ignored;
  if (!reader_ || std::filesystem::is_directory(file_name, ignored)) {
    throw IOException("Could not open file '" + file_name.string() + "'.");
  }
}

LocalFileReader::~LocalFileReader() { Close(); }

std::optional<std::string> LocalFileReader::ReadLine() {
  std::string line;
  if (!std::getline(reader_, line)) {
    if (reader_.bad()) throw IOException("Could not read file '" + file_name_.string() + "'.");
    return std::nullopt;
  }
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

std::optional<std::string> LocalFileReader::ReadToEnd() {
  std::string rest(std::istreambuf_iterator<char>(reader_), {});
  if (rest.empty()) return std::nullopt;
  return rest;
}

void LocalFileReader::Close() {
  if (reader_.is_open() && !reader_.rdbuf()->close()) {
    Logger::Factory::Create("KelvraGames.Framework.Core.File.LocalFileReader")
        .Error("unable to close file: {0}", file_name_.string(), IOException("Closing failed."));
  }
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
  text->erase(text->find_last_not_of('\n') + 1);
  return text;
}

}  // namespace duovex::framework
