// Reading a text file by whole lines, however long, for the tools that scan or rewrite files
// line by line (no fixed buffer can split a line or an occurrence in it).
#pragma once

#include <cstdio>
#include <string>

// The next line with its line end (LF; a CR before it stays) into *line; false at the end of
// the file (nothing read).
bool Read_Whole_Line(FILE *fp, std::string *line);
// The line without its line end, LF or CRLF.
void Strip_Line_End(std::string *line);
