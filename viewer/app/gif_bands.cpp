/*
 * Decodes a GIF through giflib straight into bands of 32-bit pixels. ReadLargeGifInBands opens the
 * file and refuses anything too small, without a transparent colour, or whose first image doesn't
 * fill the screen row by row. ReadBands then pulls the image line by line, maps each band of
 * DecodedPicture::kBandRows rows through a 256-entry colour table and adds it to the sparse
 * picture. Any failure returns nothing, so the caller can decode the file another way.
 */
#include "viewer/app/gif_bands.h"

#include <gif_lib.h>

#include <QFile>
#include <QImage>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace quorvel::viewer::app {
namespace {

// Through QFile rather than a file name: giflib opens names in the ANSI code
// page on Windows, which can't spell every folder a user installs into.
int ReadFromFile(GifFileType* gif, GifByteType* bytes, int count) {
    // UserData is the QFile that ReadLargeGifInBands passed to DGifOpen.
    auto* file = static_cast<QFile*>(gif->UserData);
    return static_cast<int>(file->read(reinterpret_cast<char*>(bytes), count));
}

struct GifCloser {
    // Closes the handle on every way out of the reader; the error code is not wanted.
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// Reads the records up to the first image's descriptor and the transparent
// colour that a graphics control block before it names. False on an error
// or a file without an image.
bool ReadUpToFirstImage(GifFileType* gif, int& transparent) {
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        // The end marker before any image means the file has none.
        if (DGifGetRecordType(gif, &type) == GIF_ERROR || type == TERMINATE_RECORD_TYPE) {
            return false;
        }
        if (type == IMAGE_DESC_RECORD_TYPE) {
            return DGifGetImageDesc(gif) != GIF_ERROR;
        }
        if (type != EXTENSION_RECORD_TYPE) {
            continue;
        }
        int code = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) {
            return false;
        }
        GraphicsControlBlock control{};
        if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr &&
            DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
            // A later graphics control block before the image overrides an earlier one.
            transparent = control.TransparentColor;
        }
        // The extension's remaining sub-blocks must be read through before the next record type
        // can be read.
        while (block != nullptr) {
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
                return false;
            }
        }
    }
}

std::array<QRgb, 256> Colours(const ColorMapObject& map, int transparent) {
    std::array<QRgb, 256> colours{};
    // Entries beyond the map's count stay 0, that is clear.
    for (int i = 0; i < std::min(map.ColorCount, 256); ++i) {
        colours[static_cast<std::size_t>(i)] =
            qRgb(map.Colors[i].Red, map.Colors[i].Green, map.Colors[i].Blue);
    }
    // The transparent index becomes 0, clear, whatever colour the map gave it.
    colours[static_cast<std::size_t>(transparent)] = 0;
    return colours;
}

bool FillsThePictureRowByRow(const GifFileType& gif) {
    const GifImageDesc& image = gif.Image;
    // Only then does each DGifGetLine row land on the next row of the picture.
    return image.Left == 0 && image.Top == 0 && image.Width == gif.SWidth &&
           image.Height == gif.SHeight && !image.Interlace;
}

std::optional<DecodedPicture> ReadBands(GifFileType* gif, const std::array<QRgb, 256>& colours) {
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    DecodedPicture picture = DecodedPicture::Sparse(QSize(width, height));
    std::vector<GifPixelType> indexes(static_cast<std::size_t>(width));
    QImage band(width, DecodedPicture::kBandRows, QImage::Format_ARGB32);
    for (int top = 0; top < height; top += DecodedPicture::kBandRows) {
        // The last band may be short: with, say, 100 rows a band, a height of 250 gives bands of
        // 100, 100 and 50 rows.
        const int rows = std::min(DecodedPicture::kBandRows, height - top);
        for (int y = 0; y < rows; ++y) {
            if (DGifGetLine(gif, indexes.data(), width) == GIF_ERROR) {
                return std::nullopt;
            }
            // Each palette index becomes its colour directly in the band's scan line, which in
            // Format_ARGB32 holds one QRgb per pixel.
            std::transform(indexes.begin(), indexes.end(),
                           reinterpret_cast<QRgb*>(band.scanLine(y)),
                           [&colours](GifPixelType index) { return colours[index]; });
        }
        // A short last band is cut to its own rows so the picture gets no rows beyond the image.
        picture.AddBand(top, rows == band.height() ? band : band.copy(0, 0, width, rows));
    }
    return picture;
}

}  // namespace

std::optional<DecodedPicture> ReadLargeGifInBands(const QString& file, qsizetype minPixels) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const GifHandle gif(DGifOpen(&input, ReadFromFile, nullptr));
    // The product is taken in qsizetype so that large sizes don't overflow int.
    if (!gif || static_cast<qsizetype>(gif->SWidth) * gif->SHeight < minPixels) {
        return std::nullopt;
    }
    int transparent = NO_TRANSPARENT_COLOR;
    // The transparent colour is known only after reading up to the image; a GIF without one is
    // refused here.
    if (!ReadUpToFirstImage(gif.get(), transparent) || transparent < 0 ||
        !FillsThePictureRowByRow(*gif)) {
        return std::nullopt;
    }
    // The image's local colour map takes precedence over the screen's global one.
    const ColorMapObject* map = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
    if (map == nullptr) {
        return std::nullopt;
    }
    return ReadBands(gif.get(), Colours(*map, transparent));
}

}  // namespace quorvel::viewer::app
