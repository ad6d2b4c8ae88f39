// The save store's cryptography: authenticated encryption of single records and the checksum that every
// save file carries. Owned by the SaveStore, which keeps one for its lifetime so that a password's key is
// derived once and reused. A derived key never leaves this object and is wiped when it is destroyed.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SaveCrypto {
 public:
  SaveCrypto();
  SaveCrypto(const SaveCrypto&) = delete;
  SaveCrypto& operator=(const SaveCrypto&) = delete;
  ~SaveCrypto();

  // Encrypts `plaintext` under the key of `password`, binding it to `tag` (authenticated, not encrypted),
  // with a fresh random nonce. The result is text (base64 of nonce followed by ciphertext).
  std::string Seal(std::string_view plaintext, std::string_view tag, std::string_view password);

  // The plaintext of a sealed record, or nothing when the password is wrong, the tag differs or a
  // single bit of the sealed text was changed.
  std::optional<std::string> Open(std::string_view sealed, std::string_view tag, std::string_view password);

  // BLAKE2b-256 of `content` as 64 lower-case hex digits. It detects damage; it is not a signature.
  static std::string Checksum(std::string_view content);

 private:
  using Key = std::array<unsigned char, 32>;
  const Key& KeyFor(std::string_view password);

  std::map<std::string, Key, std::less<>> keys_;
};

}  // namespace engine
