/*
 * Writes records straight to a POSIX descriptor that the object owns from construction until
 * Close. Errors while opening or writing are thrown, whereas one while closing is logged, since
 * the destructor closes too.
 */
#include "framework/file/local_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "framework/errors/exceptions.h"
#include "framework/logging/logger.h"

namespace duovex::framework {
namespace {

IOException LastError(const std::filesystem::path& file_name) {
  // Reads errno first, before building the message can change it.
  const std::string reason = std::generic_category().message(errno);
  return IOException("Could not write file '" + file_name.string() + "': " + reason);
}

}  // namespace

LocalFileWriter::LocalFileWriter(const std::filesystem::path& file_name)
    : file_name_(file_name),
      descriptor_(open(file_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) {
  if (descriptor_ < 0) throw LastError(file_name_);
}

LocalFileWriter::~LocalFileWriter() { Close(); }

void LocalFileWriter::WriteLine(std::string_view line) {
  const std::string record = std::string(line) + '\n';
  // A write may take only part of the record: if 4 of 10 bytes go out, the loop goes on with the
  // other 6. An interrupted call is repeated.
  for (std::string_view left = record; !left.empty();) {
    const ssize_t written = write(descriptor_, left.data(), left.size());
    if (written < 0 && errno != EINTR) throw LastError(file_name_);
    if (written > 0) left.remove_prefix(written);
  }
}

void LocalFileWriter::Close() {
  // The descriptor becomes -1 before the result is known, so a second Close, or the destructor
  // after one, does nothing.
  if (descriptor_ < 0 || close(std::exchange(descriptor_, -1)) == 0) return;
  const IOException error = LastError(file_name_);
  Logger::Factory::Create("KelvraGames.Framework.Core.File.LocalFileWriter")
      .Error("unable to close file: {0}", file_name_.string(), error);
}

}  // namespace duovex::framework
