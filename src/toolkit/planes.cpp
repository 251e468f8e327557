// Storage behind the picture planes: each plane is one block of 6000 columns × 4000 rows,
// reserved address space whose pages the system commits only where pixels are written.
#include "toolkit/toolkit.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t plane_bytes = static_cast<size_t>(plane_columns) * plane_rows;

struct PlaneBlocks {
    const PlanarImage* image;
    unsigned char* red;
    unsigned char* green;
    unsigned char* blue;
};
std::vector<PlaneBlocks> allocated_planes;  // one entry per image, never freed

unsigned char* reserved_plane() {
    void* block = mmap(nullptr, plane_bytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (block != MAP_FAILED) return static_cast<unsigned char*>(block);
    // calloc of this size is mmap-backed as well, so it is committed lazily too
    return static_cast<unsigned char*>(std::calloc(plane_bytes, 1));
}

const PlaneBlocks& blocks_for(const PlanarImage& image) {
    for (const PlaneBlocks& blocks : allocated_planes)
        if (blocks.image == &image) return blocks;
    allocated_planes.push_back({&image, reserved_plane(), reserved_plane(), reserved_plane()});
    return allocated_planes.back();
}

}  // namespace

void fill_column_tables(PlanarImage& image) {
    const PlaneBlocks& blocks = blocks_for(image);
    if (!blocks.red || !blocks.green || !blocks.blue) {
        std::fputs("zifflor: no memory for the picture planes\n", stderr);
        std::abort();
    }
    for (int x = 0; x < plane_columns; ++x) {
        const size_t column = static_cast<size_t>(x) * plane_rows;
        image.red[x] = blocks.red + column;
        image.green[x] = blocks.green + column;
        image.blue[x] = blocks.blue + column;
    }
}
