// Rasterises the PC ROM-style faces of fonts-pc into the glyph tables of the graphics modes.
// Usage: glyph_generator OUTPUT.cpp FONT_8X14.ttf FONT_8X16.ttf
//
// The faces are outlines of square pixels; at the right size every outline pixel covers
// exactly one screen pixel, so monochrome rendering gives back the ROM bitmaps.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/cp437.h"

namespace {

constexpr int kCellWidth = 8;

struct FaceCloser {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

struct LibraryCloser {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

std::string hexByte(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", value & 0xFFu);
  return text;
}

std::string hexCode(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

/// 256 glyphs of `cellHeight` rows each, one byte a row.
std::vector<unsigned> rasterise(FT_Library library, const std::string& path, int cellHeight) {
  FT_Face raw = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &raw) != 0) {
    throw std::runtime_error("cannot open the font " + path);
  }
  std::unique_ptr<FT_FaceRec_, FaceCloser> face(raw);
  // One font pixel a screen pixel: the face's line height maps onto the cell's height.
  const auto ppem = static_cast<FT_UInt>(face->units_per_EM * cellHeight / face->height);
  if (FT_Set_Pixel_Sizes(face.get(), 0, ppem) != 0) {
    throw std::runtime_error("cannot size the font " + path);
  }
  const long ascender = face->size->metrics.ascender >> 6;

  std::vector<unsigned> rows(256 * static_cast<std::size_t>(cellHeight), 0);
  for (int code = 0; code < 256; ++code) {
    const char32_t ch = jorkki::cp437ToUnicode(static_cast<std::uint8_t>(code));
    const FT_UInt index = FT_Get_Char_Index(face.get(), ch);
    if (index == 0) {
      if (ch == 0x20 || ch == 0xA0) continue;  // blanks need no glyph
      throw std::runtime_error(path + " has no glyph for " + hexCode(ch));
    }
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
      throw std::runtime_error(path + " cannot render " + hexCode(ch));
    }
    const FT_GlyphSlot glyph = face->glyph;
    if ((glyph->advance.x >> 6) != kCellWidth) {
      throw std::runtime_error(path + " is not 8 pixels wide at " + hexCode(ch));
    }
    const FT_Bitmap& bitmap = glyph->bitmap;
    for (unsigned by = 0; by < bitmap.rows; ++by) {
      const long y = ascender - glyph->bitmap_top + static_cast<long>(by);
      for (unsigned bx = 0; bx < bitmap.width; ++bx) {
        const long x = glyph->bitmap_left + static_cast<long>(bx);
        const unsigned char byte = bitmap.buffer[static_cast<long>(by) * bitmap.pitch + bx / 8];
        if ((byte & (0x80u >> (bx % 8))) == 0) continue;
        if (x < 0 || x >= kCellWidth || y < 0 || y >= cellHeight) {
          throw std::runtime_error(path + " draws outside its cell at " + hexCode(ch));
        }
        rows[static_cast<std::size_t>(code * cellHeight + y)] |= 0x80u >> x;
      }
    }
  }
  return rows;
}

void writeTable(std::ofstream& out, const std::string& name, const std::vector<unsigned>& rows,
                int cellHeight) {
  out << "constexpr std::uint8_t " << name << "[" << rows.size() << "] = {\n";
  for (std::size_t code = 0; code < 256; ++code) {
    out << "    ";
    for (int y = 0; y < cellHeight; ++y) {
      out << hexByte(
                 rows[code * static_cast<std::size_t>(cellHeight) + static_cast<std::size_t>(y)])
          << ",";
    }
    out << "  // " << code << "\n";
  }
  out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp FONT_8X14.ttf FONT_8X16.ttf\n", argv[0]);
    return 2;
  }
  try {
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) throw std::runtime_error("cannot start FreeType");
    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library(raw);
    const auto rows14 = rasterise(library.get(), argv[2], 14);
    const auto rows16 = rasterise(library.get(), argv[3], 16);

    std::ofstream out(argv[1]);
    out << "// Generated at build time by glyph_generator from the fonts-pc faces: do not edit.\n"
           "// The Ultimate Oldschool PC Font Pack by VileR, licensed under CC BY-SA 4.0; the\n"
           "// licence text is in FONTS-LICENSE.txt beside this file.\n"
           "#include \"console/pc_font.h\"\n\n"
           "namespace jorkki {\nnamespace {\n\n";
    writeTable(out, "kGlyphs8x14", rows14, 14);
    writeTable(out, "kGlyphs8x16", rows16, 16);
    out << "}  // namespace\n\n"
           "std::span<const std::uint8_t> glyphRows(int cellHeight, std::uint8_t code) {\n"
           "  if (cellHeight == 14) return {kGlyphs8x14 + code * 14, 14};\n"
           "  if (cellHeight == 16) return {kGlyphs8x16 + code * 16, 16};\n"
           "  return {};\n"
           "}\n\n"
           "}  // namespace jorkki\n";
    out.close();
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glyph_generator: %s\n", e.what());
    return 1;
  }
  return 0;
}
