#include "framework/file/dictionary_file.h"

#include <exception>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "engine/io/data_file.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/errors/exceptions.h"
#include "framework/file/local_file_reader.h"
#include "framework/file/write_queue.h"
#include "framework/json/json.h"
#include "support/elsewhere.h"
#include "support/files.h"
#include "support/format.h"
#include "support/numbers.h"
#include "support/save_outcomes.h"
#include "support/text.h"
#include "support/unicode.h"
#include "support/writer_threads.h"

namespace duovex::framework {
namespace {

namespace fs = std::filesystem;

fs::path CopyOf(const fs::path& path) { return support::TemporaryPathOf(path); }

EncryptedLocalReader OpenReader(const fs::path& path, LocalFileReader::IfDamaged if_damaged =
                                                          LocalFileReader::IfDamaged::SetAside) {
  return {path, DictionaryFile::EncryptionKey(), DictionaryFile::EncryptionIV(), if_damaged};
}

// False for a file that is missing or unreadable, too.
bool Holds(const fs::path& path, std::string_view signature) {
  try {
    return OpenReader(path, LocalFileReader::IfDamaged::Leave).ReadLine() == signature;
  } catch (const Exception&) {
    return false;
  }
}

void ThrowIf(std::error_code error, const fs::path& path) {
  if (error) throw IOException("Could not write file '" + path.string() + "': " + error.message());
}

template <class T>
T ParseOr(const std::optional<std::string>& text, std::optional<T> (*parse)(std::string_view),
          T def) {
  if (!text) return def;
  if (const auto value = parse(*text)) return *value;
  throw FormatException("Input string was not in a correct format.");
}

}  // namespace

std::string MD5Tool::CalculateMD5Hash(std::string_view text) {
  std::string ascii;
  for (const char16_t unit : support::ToUtf16(text))
    ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
  return support::ToUpper(CryptoExtensions::ToMD5(ascii));
}

std::string DictionaryFile::EncryptionKey() { return engine::Setting("files.encryptionKey"); }

std::string DictionaryFile::EncryptionIV() {
  return RijndaelConverter::FromHexString(engine::Setting("files.encryptionIV"));
}

RijndaelConverter DictionaryFile::MakeConverter() { return {EncryptionKey(), EncryptionIV()}; }

DictionaryFile::DictionaryFile(std::string_view file_name, std::string_view signature_file_name,
                               std::string_view file_salt, const fs::path& folder)
    : logger_(Logger::Factory::Create("KelvraGames.Analytics.DictionaryFile")),
      salt_(file_salt.empty() ? MD5Tool::CalculateMD5Hash(file_name) : std::string(file_salt)) {
  const std::string prefix =
      (folder.empty() ? engine::Runtime::DataFolder() : folder).string() + "/";
  file_path_ = prefix + std::string(file_name);
  signature_path_ = signature_file_name.empty() ? file_path_.string() + ".signature"
                                                : prefix + std::string(signature_file_name);
  engine::Console::Log(" >>> Session file: " + file_path_.string());
  Load();
}

// In a pause or the quit the queue's write needs nothing of this, and their end waits for it.
DictionaryFile::~DictionaryFile() {
  if (!support::WriteHold::Active()) WaitForWrites();
}

void DictionaryFile::WaitForWrites() const { WriteQueue::Instance().WaitFor(file_path_); }

void DictionaryFile::Load() {
  WaitForWrites();
  const std::lock_guard lock(mutex_);
  std::optional<Data> data;
  left_alone_ = false;
  try {
    data = ReadSignedData();
    logger_.Info("[Analytics] Successfully restored analytics file '{0}'.", file_path_);
  } catch (const UnreadableFileException& error) {
    left_alone_ = true;
    logger_.Error("[Analytics] Error reading analytics '{0}' file; it is not written.", file_path_,
                  error);
  } catch (const std::exception& error) {
    logger_.Error("[Analytics] Error reading analytics '{0}' file. First launch?", file_path_,
                  error);
  }
  if (!data) {
    logger_.Info("[Analytics] Loading file {0} failed.", file_path_);
    if (!left_alone_) SetAsideDamagedPair();
  }
  on_disk_ = data ? std::optional(Json::Serialize(*data)) : std::nullopt;
  data_ = std::move(data).value_or(Data());
}

void DictionaryFile::Write() {
  if (support::WriteHold::Active()) return WriteSoon();
  WriteQueue::Instance().WriteHere(file_path_, [this] {
    if (const auto change = TakeChange()) change->WriteToDisk(logger_);
  });
}

void DictionaryFile::WriteSoon() {
  if (auto change = TakeChange()) {
    WriteQueue::Instance().Hand(file_path_, [change = *std::move(change), &logger = logger_] {
      change.WriteToDisk(logger);
    });
  }
}

void DictionaryFile::WriteAfter(std::shared_future<std::error_code> earlier) {
  {
    const std::lock_guard lock(mutex_);
    after_ = std::move(earlier);
  }
  WriteSoon();
}

std::optional<DictionaryFile::SignedPair> DictionaryFile::TakeChange() {
  const std::lock_guard lock(mutex_);
  if (left_alone_) return std::nullopt;
  const std::string content = Json::Serialize(data_);
  const bool unwritten = unwritten_->exchange(false);
  struct stat status {};
  if (content == on_disk_ && !unwritten && support::StatusOf(file_path_, status) &&
      support::StatusOf(signature_path_, status))
    return std::nullopt;
  on_disk_ = content;
  const RijndaelConverter converter = MakeConverter();
  const auto line = [&](std::string_view text) { return converter.Encrypt(text) + '\n'; };
  return SignedPair{file_path_,          signature_path_, line(content),
                    line(Sign(content)), unwritten_,      after_};
}

bool DictionaryFile::HasKey(std::string_view key) const { return Find(key).has_value(); }

void DictionaryFile::PutData(std::string_view key, std::string_view value, bool write) {
  {
    const std::lock_guard lock(mutex_);
    data_.Set(std::string(key), std::string(value));
  }
  if (write) Write();
}

void DictionaryFile::SetString(std::string_view key, std::string_view value, bool write) {
  PutData(key, value, write);
}

void DictionaryFile::SetInt(std::string_view key, int value, bool write) {
  PutData(key, support::ToText(value), write);
}

void DictionaryFile::SetLong(std::string_view key, std::int64_t value, bool write) {
  PutData(key, support::ToText(value), write);
}

void DictionaryFile::SetFloat(std::string_view key, float value, bool write) {
  PutData(key, support::ToText(value), write);
}

void DictionaryFile::SetBool(std::string_view key, bool value, bool write) {
  PutData(key, support::ToText(value), write);
}

std::string DictionaryFile::GetString(std::string_view key, std::string_view def) const {
  return Find(key).value_or(std::string(def));
}

int DictionaryFile::GetInt(std::string_view key, int def) const {
  return ParseOr(Find(key), support::ParseInt, def);
}

std::int64_t DictionaryFile::GetLong(std::string_view key, std::int64_t def) const {
  return ParseOr(Find(key), support::ParseLong, def);
}

float DictionaryFile::GetFloat(std::string_view key, float def) const {
  return ParseOr(Find(key), support::ParseFloat, def);
}

bool DictionaryFile::GetBool(std::string_view key, bool def) const {
  return ParseOr(Find(key), support::ParseBool, def);
}

void DictionaryFile::Remove(std::string_view key) {
  {
    const std::lock_guard lock(mutex_);
    data_.Remove(key);
  }
  Write();
}

std::optional<std::string> DictionaryFile::Find(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  const std::string* value = data_.Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

std::string DictionaryFile::Sign(std::string_view content) const {
  return MD5Tool::CalculateMD5Hash(salt_ + std::string(content) + salt_);
}

// Nothing when the signature differs; throws when a file cannot be read.
std::optional<DictionaryFile::Data> DictionaryFile::ReadSignedData() const {
  std::optional<Data> data;
  try {
    data = ReadSignedBy(file_path_, LocalFileReader::IfDamaged::SetAside, std::nullopt);
  } catch (const UnreadableFileException&) {
    throw;
  } catch (const std::exception&) {
    if (auto recovered = RecoverData()) return recovered;
    throw;
  }
  if (data) return data;
  return RecoverData();
}

// The data of `path` when `signature`, or when none is given the signature's file or the copy
// left of it, signs it.
std::optional<DictionaryFile::Data> DictionaryFile::ReadSignedBy(
    const fs::path& path, LocalFileReader::IfDamaged if_damaged,
    const std::optional<std::string>& signature) const {
  Data data;
  std::string content;
  auto reader = OpenReader(path, if_damaged);
  while (const auto line = reader.ReadLine()) {
    data = Json::Deserialize<Data>(*line);
    content += *line;
  }
  const std::string signed_as = Sign(content);
  if (signature) return *signature == signed_as ? std::optional(data) : std::nullopt;
  if (RecoverSignature(signed_as) || OpenReader(signature_path_).ReadLine() == signed_as)
    return data;
  return std::nullopt;
}

// A map that is there but does not load is damaged, and so is its signature, whichever of the two
// is at fault: both are kept aside, as a pair. One that cannot be moved is not written over.
void DictionaryFile::SetAsideDamagedPair() {
  struct stat status {};
  if (!support::StatusOf(file_path_, status)) return;
  for (const fs::path& path : {file_path_, signature_path_}) {
    if (support::StatusOf(path, status) && !engine::SetAsideDamaged(path)) left_alone_ = true;
  }
}

// Finishes a write whose signature reached its place and whose data did not: the data's copy is
// the one that the signature signs.
std::optional<DictionaryFile::Data> DictionaryFile::RecoverData() const {
  const auto copy = support::CopyLeftFor(file_path_);
  if (!copy) return std::nullopt;
  try {
    const auto data =
        ReadSignedBy(CopyOf(file_path_), LocalFileReader::IfDamaged::Leave,
                     OpenReader(signature_path_, LocalFileReader::IfDamaged::Leave).ReadLine());
    if (data && !support::MoveCopyIntoPlace(file_path_, *copy)) return data;
  } catch (const std::exception&) {
    // A copy cut short by the power cut, or damaged: the pair stays as it is.
  }
  return std::nullopt;
}

// Finishes a write that stopped between its two renames.
bool DictionaryFile::RecoverSignature(std::string_view signature) const {
  const auto copy = support::CopyLeftFor(signature_path_);
  if (!copy || !Holds(CopyOf(signature_path_), signature)) return false;
  // Left where it is, the copy serves the next load just as well.
  (void)support::MoveCopyIntoPlace(signature_path_, *copy);
  return true;
}

void DictionaryFile::SignedPair::WriteToDisk(Logger& logger) const {
  if (after.valid()) after.wait();
  try {
    WriteOrThrow();
  } catch (const std::exception& error) {
    *unwritten = true;
    logger.Fatal("[Analytics] Error writing to file '{0}'", file, error);
  }
}

// Both copies are on the disk before either is moved, so that a power cut before the folder's sync
// leaves the old pair, the new one, or one of them moved and the other still a copy, which the next
// load mends. The two copies are written side by side, and the folder is synced once, after both
// moves; in a pause or the quit that sync is left to the wait for all the writers.
void DictionaryFile::SignedPair::WriteOrThrow() const {
  // The pair is saved, or not, as one.
  const auto throw_if = [this](std::error_code error, const fs::path& path) {
    if (error) support::SaveOutcomes::Report(file, error);
    ThrowIf(error, path);
  };
  support::CopyIdentity data_copy;
  support::CopyIdentity signature_copy;
  std::error_code signature_error;
  std::thread signature_writer(support::Elsewhere([&] {
    signature_error = support::WriteTemporaryCopy(signature_file, signature, signature_copy);
  }));
  std::error_code error = support::WriteTemporaryCopy(file, data, data_copy);
  signature_writer.join();
  if (!error) error = signature_error;
  if (!error) error = support::MoveCopyIntoPlace(file, data_copy);
  if (error) {
    std::ignore = support::RemoveFile(CopyOf(file));
    std::ignore = support::RemoveFile(CopyOf(signature_file));
    throw_if(error, file);
  }
  // If this fails the copy stays, because it is the only signature of the new data.
  throw_if(support::MoveCopyIntoPlace(signature_file, signature_copy), signature_file);
  if (!support::WriteHold::LeavesFolderSyncOf(signature_file))
    throw_if(support::SyncFolderOf(signature_file), signature_file);
  support::SaveOutcomes::Report(file, {});
}

}  // namespace duovex::framework
