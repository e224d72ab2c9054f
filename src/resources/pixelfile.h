#pragma once
// A picture kept as the program paints it, so showing it decodes nothing: six 32-bit words in the
// building machine's byte order ("QPX1", width, height, bytes per line, the QImage format, the number
// of colours), the colour table, then the rows. The pictures tool writes these at build time from the
// PNG it drew; the program reads them in place from its built-in resources.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <cstdint>
#include <cstring>

namespace resources {

namespace pixelfile {
inline constexpr std::uint32_t Magic = 0x31585051; // "QPX1" read as a little-endian word
inline constexpr int HeaderWords = 6;
} // namespace pixelfile

// The image as a pixel file; an empty array for a null image.
inline QByteArray ToPixelFile(const QImage& image) {
    if (image.isNull())
        return {};
    const QList<QRgb> colours = image.colorTable();
    const std::uint32_t header[pixelfile::HeaderWords] = {
        pixelfile::Magic,
        static_cast<std::uint32_t>(image.width()),
        static_cast<std::uint32_t>(image.height()),
        static_cast<std::uint32_t>(image.bytesPerLine()),
        static_cast<std::uint32_t>(image.format()),
        static_cast<std::uint32_t>(colours.size())};
    QByteArray file(reinterpret_cast<const char*>(header), sizeof header);
    file.append(reinterpret_cast<const char*>(colours.constData()), colours.size() * sizeof(QRgb));
    // Row by row, the bytes past each row's pixels zero: QImage leaves them as it found the memory,
    // and the same picture must make the same file.
    const qsizetype used = (qsizetype(image.width()) * image.depth() + 7) / 8;
    for (int y = 0; y < image.height(); ++y) {
        file.append(reinterpret_cast<const char*>(image.constScanLine(y)), used);
        file.append(image.bytesPerLine() - used, '\0');
    }
    return file;
}

// The picture a pixel file holds, its pixels read where they lie (the data must outlive the image
// and every copy of it that is not detached); a null image for anything that is not a whole, sound
// pixel file. Pixels of more than 8 bits that do not lie on a 4-byte boundary are copied, as QImage
// needs them aligned.
inline QImage FromPixelFile(const uchar* data, qint64 size) {
    using namespace pixelfile;
    std::uint32_t header[HeaderWords];
    if (!data || size < qint64(sizeof header))
        return {};
    std::memcpy(header, data, sizeof header);
    const auto [magic, width, height, bytesPerLine, format, colourCount] = header;
    if (magic != Magic || width == 0 || height == 0 || width > 16384 || height > 16384 || colourCount > 256 ||
        format == QImage::Format_Invalid || format >= QImage::NImageFormats)
        return {};
    const auto imageFormat = static_cast<QImage::Format>(format);
    const int depth = QImage::toPixelFormat(imageFormat).bitsPerPixel();
    const bool indexed = imageFormat == QImage::Format_Indexed8 || depth < 8;
    if (bytesPerLine < (qint64(width) * depth + 7) / 8 || bytesPerLine % 4 != 0 || indexed != (colourCount > 0))
        return {};
    const qint64 colourBytes = qint64(colourCount) * sizeof(QRgb);
    if (size != qint64(sizeof header) + colourBytes + qint64(bytesPerLine) * height)
        return {};
    const uchar* pixels = data + sizeof header + colourBytes;
    QImage image(pixels, int(width), int(height), qsizetype(bytesPerLine), imageFormat);
    if (indexed) {
        QList<QRgb> colours(colourCount);
        std::memcpy(colours.data(), data + sizeof header, colourBytes);
        image.setColorTable(colours);
    }
    if (depth > 8 && reinterpret_cast<quintptr>(pixels) % 4 != 0)
        image = image.copy();
    return image;
}

} // namespace resources
