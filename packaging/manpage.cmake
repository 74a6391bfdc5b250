# Writes a manual page with the date and the version of its header (.TH NAME 1 "DATE" "Orvane
# VERSION" ...) set to those given: the changelog's top entry's. A page whose header is not of
# that form is refused, so that no page keeps a version of its own.
# Usage: cmake -DPAGE=<page> -DOUT=<file> -DDATE=<month year> -DVERSION=<version> -P manpage.cmake
file(READ ${PAGE} text)
set(header "\n(\\.TH [^ \n]+ [0-9]+ )\"[^\"\n]*\" \"Orvane [^\"\n]*\"")
if(NOT text MATCHES "${header}")
  message(FATAL_ERROR "${PAGE}: no header line .TH NAME 1 \"DATE\" \"Orvane VERSION\"")
endif()
string(REGEX REPLACE "${header}" "\n\\1\"${DATE}\" \"Orvane ${VERSION}\"" text "${text}")
file(WRITE ${OUT} "${text}")
