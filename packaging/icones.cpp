// Build-time tool: renders the brand's SVG icon to the PNG sizes of the hicolor theme.
//   vor_icones ICONE.svg DOSSIER 32 128 256   writes DOSSIER/32x32/apps/oravelis.png ...
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib/gstdio.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Returns 2 on wrong usage and 1 at the first size that fails; sizes already written stay on disk.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage : %s ICONE.svg DOSSIER TAILLE...\n", argv[0]);
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const int n = std::atoi(argv[i]);
        GError* e = nullptr;
        // Scales to fit an n by n box and keeps the proportions, so an icon that is not square
        // comes out smaller on one side.
        GdkPixbuf* image = gdk_pixbuf_new_from_file_at_size(argv[1], n, n, &e);
        if (!image) {
            std::fprintf(stderr, "%s : %s\n", argv[1], e ? e->message : "illisible");
            return 1;
        }
        const std::string dossier = std::string(argv[2]) + "/" + argv[i] + "x" + argv[i] + "/apps";
        g_mkdir_with_parents(dossier.c_str(), 0755);
        const std::string cible = dossier + "/oravelis.png";
        if (!gdk_pixbuf_save(image, cible.c_str(), "png", &e, nullptr)) {
            std::fprintf(stderr, "%s : %s\n", cible.c_str(), e ? e->message : "non écrit");
            return 1;
        }
        // Each round loads a new image from the SVG and owns it, so it is released before the next
        // size.
        g_object_unref(image);
    }
    return 0;
}
