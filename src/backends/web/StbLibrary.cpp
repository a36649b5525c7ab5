// stb's implementation for the browser build, which has no libstb to link: font
// rasterising for texts and PNG writing. The desktop builds link Debian's libstb instead.
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#include <stb_truetype.h>
