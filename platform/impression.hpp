// Printing of the page: the web view's print request answered with the GTK print
// dialog (a printer, or a PDF file named from the page title), A4 portrait.
#pragma once

namespace vor {

struct EtatApplication;
class Fenetre;

// Handles the print requests of `fenetre`'s web view (window.print()). In the test
// build, with ORAVELIS_TEST_IMPRESSION set to a folder, the print goes without a
// dialog to a PDF file in that folder, named from the page title. Once the pages
// are rendered (or the print failed or was cancelled) the page receives the event
// "fenetre:impression-terminee".
void brancher_impression(EtatApplication& etat, Fenetre* fenetre);

}  // namespace vor
