// A reader with a planted fault, used only by `scripts/fuzz --self-test` to show that a run finds a real
// fault and leaves a reproducer: a record is a length byte and that many bytes of name, and the reader
// trusts the length instead of the size of its input. Nothing of the game uses it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The name of a record "<length byte><name bytes>", read as far as the length byte says.
std::string ReadRecordName(const uint8_t* data, size_t size) {
  if (size < 2 || data[0] != 'N') return {};
  const size_t length = data[1];
  return std::string(reinterpret_cast<const char*>(data + 2), length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  volatile size_t kept = ReadRecordName(data, size).size();
  (void)kept;
  return 0;
}
