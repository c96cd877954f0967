#pragma once

#include <map>
#include <string>
#include <utility>

#include <fontconfig/fontconfig.h>

#include "engine/text/font.h"
#include "engine/text/private/face.h"

namespace orvale {

/// The service that finds installed fonts. It opens each only when a text first needs it, and keeps it for the run.
class FontLibrary {
public:
    FontLibrary();

    /// The first face that has the code point, in the order that `Font` describes; when none has, one that will show
    /// its mark for a missing glyph. Throws when no font is installed at all.
    Face& FaceFor(char32_t codePoint, const Font& font, Typeface typeface, bool isBold);

private:
    using Pattern = OwnedBy<FcPattern, FcPatternDestroy>;

    Face* FindFamily(const std::string& family, bool isBold);
    Face* FindAnyWith(char32_t codePoint, bool isBold);
    Face* OpenNearest(const Pattern& pattern, bool isBold);

    OwnedBy<FcConfig, FcConfigDestroy> _config;
    OwnedBy<FT_LibraryRec_, FT_Done_FreeType> _rasteriser;
    std::map<std::pair<std::string, int>, Face> _byFile;
    std::map<std::pair<std::string, bool>, Face*> _byFamily;
    std::map<std::pair<char32_t, bool>, Face*> _byCodePoint;
};

}  // namespace orvale
