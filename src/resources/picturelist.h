// Every picture of the program, once. The pictures tool draws each one at 1x (NAME.png) and at 2x
// (NAME@2x.png), the resources library builds in their pixels under ":/pictures/", and the code
// names them as resources::Picture::Id, so a picture missing here fails the build.
//
// Read by C++ as an X-macro and by CMake line by line: one QUILLMAR_PICTURE(Id, "file", width,
// height) per line, the size being the 1x picture's (the 2x one is twice as wide and high).
QUILLMAR_PICTURE(Logo, "logo", 638, 395)
QUILLMAR_PICTURE(Icon, "icon", 32, 32)
QUILLMAR_PICTURE(GlyphHelp, "glyph-help", 24, 24)
QUILLMAR_PICTURE(GlyphWood, "glyph-wood", 24, 24)
QUILLMAR_PICTURE(GlyphEaston, "glyph-easton", 24, 24)
QUILLMAR_PICTURE(GlyphExit, "glyph-exit", 24, 24)
QUILLMAR_PICTURE(GlyphCompute, "glyph-compute", 32, 32)
QUILLMAR_PICTURE(GlyphPrint, "glyph-print", 32, 32)
QUILLMAR_PICTURE(GlyphDoor, "glyph-door", 32, 32)
QUILLMAR_PICTURE(GlyphHelpKind, "glyph-helpkind", 18, 18)
QUILLMAR_PICTURE(Target, "target", 32, 32)
QUILLMAR_PICTURE(Portrait, "portrait", 32, 32)
QUILLMAR_PICTURE(WoodIcon, "woodicon", 32, 32)
QUILLMAR_PICTURE(Banner, "banner", 139, 350)
QUILLMAR_PICTURE(BannerFr, "banner-fr", 139, 350)
QUILLMAR_PICTURE(BannerDe, "banner-de", 139, 350)
QUILLMAR_PICTURE(HandPtr, "handptr", 32, 32)
QUILLMAR_PICTURE(BoxInformation, "box-information", 32, 32)
QUILLMAR_PICTURE(BoxWarning, "box-warning", 32, 32)
QUILLMAR_PICTURE(BoxError, "box-error", 32, 32)
QUILLMAR_PICTURE(BoxQuestion, "box-question", 32, 32)
