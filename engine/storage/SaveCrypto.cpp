#include "engine/storage/SaveCrypto.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

// The context keys the hash, so a key made here can never equal a key that another use of the same
// password (now or in a later version of the game) derives.
constexpr std::string_view kKeyContext = "chalkbloom save store record key v1";

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

SaveCrypto::SaveCrypto() {
  if (sodium_init() < 0) throw std::runtime_error("save store: the crypto library failed to start");
}

SaveCrypto::~SaveCrypto() {
  for (auto& [password, key] : keys_) sodium_memzero(key.data(), key.size());
}

// The key is one keyed BLAKE2b of the password, not a slow password hash (Argon2 and the like). A slow
// hash makes guessing a secret that a person chose expensive. This password is not such a secret: it
// ships with the game as a configuration value, so anyone able to read a save file can read the
// password too, and slowing down guesses protects nothing. What the encryption buys is that a save
// cannot be read or edited by hand without it, and that any change is detected. A slow hash would only
// cost every player start-up time on a phone.
const SaveCrypto::Key& SaveCrypto::KeyFor(std::string_view password) {
  if (const auto it = keys_.find(password); it != keys_.end()) return it->second;
  Key key;
  crypto_generichash(key.data(), key.size(), Bytes(password), password.size(), Bytes(kKeyContext),
                     kKeyContext.size());
  return keys_.emplace(std::string(password), key).first->second;
}

std::string SaveCrypto::Seal(std::string_view plaintext, std::string_view tag, std::string_view password) {
  const Key& key = KeyFor(password);
  std::vector<unsigned char> sealed(kNonceBytes + plaintext.size() + kTagBytes);
  unsigned char* nonce = sealed.data();
  randombytes_buf(nonce, kNonceBytes);
  unsigned long long cipherSize = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kNonceBytes, &cipherSize, Bytes(plaintext),
                                             plaintext.size(), Bytes(tag), tag.size(), nullptr, nonce,
                                             key.data());
  std::string text(sodium_base64_encoded_len(sealed.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), kBase64);
  text.resize(text.size() - 1);  // the encoder's terminating zero
  return text;
}

std::optional<std::string> SaveCrypto::Open(std::string_view sealed, std::string_view tag,
                                            std::string_view password) {
  std::vector<unsigned char> bytes(sealed.size() / 4 * 3 + 3);
  size_t size = 0;
  if (sodium_base642bin(bytes.data(), bytes.size(), sealed.data(), sealed.size(), nullptr, &size, nullptr,
                        kBase64) != 0 ||
      size < kNonceBytes + kTagBytes) {
    return std::nullopt;
  }
  const Key& key = KeyFor(password);
  std::string plaintext(size - kNonceBytes - kTagBytes, '\0');
  unsigned long long plainSize = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          reinterpret_cast<unsigned char*>(plaintext.data()), &plainSize, nullptr, bytes.data() + kNonceBytes,
          size - kNonceBytes, Bytes(tag), tag.size(), bytes.data(), key.data()) != 0) {
    return std::nullopt;
  }
  plaintext.resize(plainSize);
  return plaintext;
}

std::string SaveCrypto::Checksum(std::string_view content) {
  // The preference store checksums its file before any SaveCrypto exists; starting the library twice
  // is harmless.
  static const bool started = sodium_init() >= 0;
  (void)started;
  std::array<unsigned char, crypto_generichash_BYTES> hash;
  crypto_generichash(hash.data(), hash.size(), Bytes(content), content.size(), nullptr, 0);
  std::string hex(hash.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
  hex.resize(hash.size() * 2);
  return hex;
}

}  // namespace engine
