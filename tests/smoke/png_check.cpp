// Checks a screenshot of the window smoke test: a PNG of the expected size that shows something drawn
// (several colours and a fair share of pixels away from the background), not an empty or black window.
// Usage: png_check FILE WIDTH HEIGHT
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Decodes a PNG by hand, with zlib as the only helper, and judges its pixels. The chunks are
// walked once to take the header fields and gather the compressed data, which is then inflated,
// unfiltered row by row into plain pixels and counted by colour. Each stage relies on the checks
// before it, since buffer sizes and pixel offsets come from the header's size and colour type. The
// first failed check prints its reason to stderr and ends the program with status 1.
uint32_t ReadBe32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "png_check: %s\n", why.c_str());
  return 1;
}

// Picks whichever of left, up and upper-left is closest to a + b - c, with ties going to a, then
// b. For a=10, b=20, c=12 the estimate is 18, the distances are 8, 2 and 6, and the result is 20.
int Paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: png_check FILE WIDTH HEIGHT");
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), {});
  static const unsigned char kSignature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
  // 33 bytes are the 8-byte signature plus a whole IHDR chunk of 25.
  if (data.size() < 33 || !std::equal(kSignature, kSignature + 8, data.begin())) return Fail("not a PNG");

  uint32_t width = 0, height = 0;
  int colourType = -1, depth = 0;
  std::vector<unsigned char> idat;
  for (size_t pos = 8; pos + 12 <= data.size();) {
    uint32_t length = ReadBe32(&data[pos]);
    std::string type(data.begin() + pos + 4, data.begin() + pos + 8);
    // The 12 counts the length, type and CRC fields around the body; the body is read only after
    // this check.
    if (pos + 12 + length > data.size()) return Fail("truncated chunk " + type);
    const unsigned char* body = &data[pos + 8];
    if (type == "IHDR") {
      width = ReadBe32(body);
      height = ReadBe32(body + 4);
      depth = body[8];
      colourType = body[9];
      if (body[12] != 0) return Fail("interlaced PNGs are not checked");
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so they are joined in file order
      // before inflating.
      idat.insert(idat.end(), body, body + length);
    }
    pos += 12 + length;
  }
  if (width != std::stoul(argv[2]) || height != std::stoul(argv[3])) {
    return Fail("size " + std::to_string(width) + "x" + std::to_string(height) + ", expected " + argv[2] +
                "x" + argv[3]);
  }
  if (depth != 8 || (colourType != 2 && colourType != 6)) return Fail("expected 8-bit RGB or RGBA");
  size_t channels = colourType == 6 ? 4 : 3;
  size_t stride = width * channels;
  // Each row has a filter byte in front: 100 RGB pixels take 301 bytes, not 300.
  std::vector<unsigned char> raw((stride + 1) * height);
  uLongf rawSize = raw.size();
  // rawSize goes in as the capacity and comes back as the bytes written, so an image with too few
  // rows is refused too.
  if (uncompress(raw.data(), &rawSize, idat.data(), idat.size()) != Z_OK || rawSize != raw.size()) {
    return Fail("image data does not inflate");
  }

  // Undo the per-row filters into plain pixels.
  std::vector<unsigned char> pixels(stride * height);
  // Rows go top down and bytes left to right, because the filters predict from neighbours already
  // restored.
  for (uint32_t y = 0; y < height; ++y) {
    const unsigned char* line = &raw[y * (stride + 1)];
    unsigned char* row = &pixels[y * stride];
    const unsigned char* up = y > 0 ? row - stride : nullptr;
    for (size_t x = 0; x < stride; ++x) {
      // Steps back a whole pixel to reach the same channel; neighbours outside the image count as
      // 0.
      int a = x >= channels ? row[x - channels] : 0;
      int b = up ? up[x] : 0;
      int c = up && x >= channels ? up[x - channels] : 0;
      int predicted = line[0] == 1   ? a
                      : line[0] == 2 ? b
                      : line[0] == 3 ? (a + b) / 2
                      : line[0] == 4 ? Paeth(a, b, c)
                                     : 0;
      // The cast keeps the sum modulo 256, as the filters require: 200 + 100 becomes 44.
      row[x] = static_cast<unsigned char>(line[1 + x] + predicted);
    }
  }
  auto rgbAt = [&](size_t x, size_t y) {
    const unsigned char* p = &pixels[y * stride + x * channels];
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  };
  // The background is the colour at the middle of the left edge.
  uint32_t background = rgbAt(0, height / 2);
  std::set<uint32_t> colours;
  size_t away = 0;
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      uint32_t rgb = rgbAt(x, y);
      // The cap bounds the set's memory, so the printed count stops at 4096; the test below needs
      // only 16.
      if (colours.size() < 4096) colours.insert(rgb);
      away += rgb != background;
    }
  }
  // Multiplying as double keeps a large width times height from wrapping in 32 bits.
  double share = double(away) / (double(width) * height);
  std::printf("png_check: %ux%u, %zu colours, %.1f%% drawn\n", width, height, colours.size(), share * 100);
  if (colours.size() < 16) return Fail("fewer than 16 colours: nothing (or no text) was drawn");
  // At 800x600, at least 4800 of the 480000 pixels must differ.
  if (share < 0.01) return Fail("less than 1% of the pixels differ from the background");
  return 0;
}
