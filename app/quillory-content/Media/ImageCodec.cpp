/*
 * Converts pictures of three bytes a pixel to JPEG or PNG in memory and back, through libjpeg and
 * libpng. The encoders check the buffer against the picture's size first, because the libraries
 * read the pixels through bare pointers. Library errors leave as std::runtime_error. For libjpeg
 * they travel by longjmp, which is why the public JPEG functions own the buffers and strings that
 * CompressJpeg and DecompressJpeg fill.
 */
#include "Media/ImageCodec.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>
#include <string>

namespace Quillory::ContentMedia {

namespace {

// The cast comes first so that the product is formed in size_t and not in int. A picture of 2 by 3
// pixels must have exactly 18 bytes.
void RequirePixels(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != static_cast<std::size_t>(picture.width) * picture.height * 3) {
        throw std::runtime_error("picture has no pixels or its size does not match its buffer");
    }
}

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the
// set-up point of the function below, which cleans up and throws. Those functions keep every
// C++ object they change outside their own frame, so the jump skips no destructor.
struct JpegErrorHandler {
    // Must stay the first member: JumpBack receives a pointer to it and casts that to the whole
    // handler, which holds only at offset 0.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};

    // jpeg_std_error fills in every callback, error_exit among them, so the override has to follow
    // it.
    jpeg_error_mgr* Manager() {
        jpeg_std_error(&manager);
        manager.error_exit = JumpBack;
        return &manager;
    }

    // The text is formatted before the jump, while the codec object it describes still exists.
    [[noreturn]] static void JumpBack(j_common_ptr info) {
        auto* handler = reinterpret_cast<JpegErrorHandler*>(info->err);
        (*info->err->format_message)(info, handler->message);
        std::longjmp(handler->jump, 1);
    }
};

// Owns the output buffer that jpeg_mem_dest allocates with malloc, hence free and not delete. It
// lives in EncodeJpeg's frame, so it is released on success and on a throw alike.
struct JpegMemory {
    unsigned char* data = nullptr;
    unsigned long size = 0;
    ~JpegMemory() { std::free(data); }
};

void CompressJpeg(const Picture& picture, int quality, std::string_view comment,
                  JpegMemory& memory) {
    jpeg_compress_struct info{};
    JpegErrorHandler handler;
    info.err = handler.Manager();
    // setjmp gives 0 on the first pass and 1 when JumpBack returns here. It has to precede
    // jpeg_create_compress, which can already report an error; the zeroed info can be destroyed
    // even then.
    if (setjmp(handler.jump) != 0) {
        jpeg_destroy_compress(&info);
        throw std::runtime_error(std::string("JPEG encoding failed: ") + handler.message);
    }
    jpeg_create_compress(&info);
    // The null pointer and zero size tell libjpeg to allocate the buffer itself and enlarge it as
    // needed.
    jpeg_mem_dest(&info, &memory.data, &memory.size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its settings from in_color_space, so that must be set before, and the quality and
    // coding options after, or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE; // smaller files for a little more time
    jpeg_start_compress(&info, TRUE);
    // libjpeg takes extra markers only between the start of compression and the first scanline.
    if (!comment.empty()) {
        jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                          static_cast<unsigned>(comment.size()));
    }
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(picture.Pixel(0, static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Flushes the last data and sets the final pointer and size in memory, which EncodeJpeg then
    // reads.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

// scale 1 or 8: the picture at full size or at an eighth; the comment marker's text to comment.
void DecompressJpeg(std::span<const uint8_t> bytes, unsigned scale, Picture& picture,
                    std::string& comment) {
    jpeg_decompress_struct info{};
    JpegErrorHandler handler;
    info.err = handler.Manager();
    if (setjmp(handler.jump) != 0) {
        jpeg_destroy_decompress(&info);
        throw std::runtime_error(std::string("JPEG decoding failed: ") + handler.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    // Has to come before jpeg_read_header, which otherwise skips the comments. The limit 0xFFFF
    // keeps a marker at its full length.
    jpeg_save_markers(&info, JPEG_COM, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr;
         marker = marker->next) {
        if (marker->marker == JPEG_COM) {
            // assign replaces the text, so with several comment markers the last one in the list
            // wins.
            comment.assign(reinterpret_cast<const char*>(marker->data), marker->data_length);
        }
    }
    // jpeg_read_header sets defaults for these fields, so they are changed after it and before
    // decompression starts.
    info.out_color_space = JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = scale;
    jpeg_start_decompress(&info);
    // The output size is known once decompression has started. Scaled sides round up: at scale 8 a
    // width of 100 gives 13.
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    while (info.output_scanline < info.output_height) {
        auto* row = const_cast<JSAMPLE*>(picture.Pixel(0, static_cast<int>(info.output_scanline)));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

png_image PngImageOf(const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    return image;
}

} // namespace

std::vector<uint8_t> EncodeJpeg(const Picture& picture, int quality, std::string_view comment) {
    RequirePixels(picture);
    JpegMemory memory;
    CompressJpeg(picture, quality, comment, memory);
    return {memory.data, memory.data + memory.size};
}

Picture DecodeJpeg(std::span<const uint8_t> bytes) {
    Picture picture;
    std::string comment;
    DecompressJpeg(bytes, 1, picture, comment);
    return picture;
}

JpegPreview DecodeJpegPreview(std::span<const uint8_t> bytes) {
    JpegPreview preview;
    DecompressJpeg(bytes, 8, preview.picture, preview.comment);
    return preview;
}

std::vector<uint8_t> EncodePng(const Picture& picture) {
    RequirePixels(picture);
    png_image image = PngImageOf(picture);
    // The macro gives an upper bound for the encoded size, so one write is enough. size goes in as
    // the capacity and comes back as the bytes used, to which the vector is then cut.
    std::vector<uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = bytes.size();
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgb.data(), 0, nullptr) ==
        0) {
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

Picture DecodePng(std::span<const uint8_t> bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        throw std::runtime_error(std::string("PNG decoding failed: ") + image.message);
    }
    // Set after the header is read, which stores the file's own format here, and before
    // PNG_IMAGE_SIZE, which depends on it.
    image.format = PNG_FORMAT_RGB;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    // With no background colour given, libpng blends transparent pixels onto what the buffer
    // holds, here the zeros from resize, so they turn black.
    if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
        const std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error("PNG decoding failed: " + message);
    }
    return picture;
}

} // namespace Quillory::ContentMedia
