// Storage behind the picture planes: each plane is one block of tiles (see plane_tiles), reserved
// address space whose pages the system commits only where pixels are written; and the rows of
// decoded pictures split into the three planes.
#include "toolkit/internal.h"
#include "toolkit/toolkit.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct PlaneBlocks {
    const PlanarImage* image;
    unsigned char* red;
    unsigned char* green;
    unsigned char* blue;
};
std::vector<PlaneBlocks> allocated_planes;  // one entry per image, never freed

unsigned char* reserved_plane() {
    void* block = mmap(nullptr, plane_tiles::plane_bytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block != MAP_FAILED) {
        // Huge pages would commit 2 MB where a small picture writes a few tiles.
        madvise(block, plane_tiles::plane_bytes, MADV_NOHUGEPAGE);
        return static_cast<unsigned char*>(block);
    }
    // calloc of this size is mmap-backed as well, so it is committed lazily too
    return static_cast<unsigned char*>(std::calloc(plane_tiles::plane_bytes, 1));
}

const PlaneBlocks& blocks_for(const PlanarImage& image) {
    for (const PlaneBlocks& blocks : allocated_planes)
        if (blocks.image == &image) return blocks;
    allocated_planes.push_back({&image, reserved_plane(), reserved_plane(), reserved_plane()});
    return allocated_planes.back();
}

}  // namespace

void attach_planes(PlanarImage& image) {
    const PlaneBlocks& blocks = blocks_for(image);
    if (!blocks.red || !blocks.green || !blocks.blue) {
        std::fputs("zifflor: no memory for the picture planes\n", stderr);
        std::abort();
    }
    image.red.bytes = blocks.red;
    image.green.bytes = blocks.green;
    image.blue.bytes = blocks.blue;
}

void store_plane_row(PlanarImage& planes, int y, const uint32_t* pixels, int count) {
    // One tile row at a time: within it the bytes of the row are contiguous.
    for (int x = 0; x < count;) {
        const long at = plane_tiles::offset(x, y);
        const int run = std::min(count - x, plane_tiles::columns - (x & (plane_tiles::columns - 1)));
        unsigned char* red = planes.red.bytes + at;
        unsigned char* green = planes.green.bytes + at;
        unsigned char* blue = planes.blue.bytes + at;
        for (int i = 0; i < run; ++i) {
            const uint32_t colour = pixels[x + i];
            red[i] = static_cast<unsigned char>(colour >> 16);
            green[i] = static_cast<unsigned char>(colour >> 8);
            blue[i] = static_cast<unsigned char>(colour);
        }
        x += run;
    }
}
