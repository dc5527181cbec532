# The Debian package zerlavik_<version>_amd64.deb (cpack, see ./paket): what
# the install rules put under /usr, with the libraries it needs found by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zerlavik)
set(CPACK_PACKAGE_VENDOR Zerlavik-Projekt)
set(CPACK_PACKAGE_CONTACT "${ZERLAVIK_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZERLAVIK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: Qt's German texts (loaded at start), a font for the
# tables and pictures, and the desktop's opener for the help documents.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Summary line, then the long text in English and in German.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "finite fields GF(p^q) with their operation tables
Zerlavik computes finite fields GF(n) with n = p^q elements for students and
teachers of algebra, coding theory and cryptography: the complete addition
and multiplication tables, a calculator, worked steps, element facts
(inverse, order, logarithm, minimal polynomial, trace, norm), checks and
suggestions of polynomials, exercises with worksheets, exports (CSV, LaTeX,
HTML, SVG, PNG, PDF, C, Python) and a calculator for large fields such as
GF(2^128). The command line program zerlavik-cli does the same without a
window. The user interface is in German.

Zerlavik berechnet endliche Körper GF(n) mit n = p^q Elementen für
Studierende und Lehrende der Algebra, Codierungstheorie und Kryptographie:
vollständige Additions- und Multiplikationstabellen, einen Taschenrechner,
Rechenwege, Elementeigenschaften (Inverses, Ordnung, Logarithmus,
Minimalpolynom, Spur, Norm), Prüfung und Vorschläge von Polynomen, Übungen
mit Arbeitsblättern, Export (CSV, LaTeX, HTML, SVG, PNG, PDF, C, Python) und
einen Rechner für große Körper wie GF(2^128). Das Kommandozeilenprogramm
zerlavik-cli kann dasselbe ohne Fenster.")
include(CPack)
