#pragma once
// What a printed text repeats on each of its pages, so that a table read on any page says
// what its figures are: the lines at its head (the column headings and units) atop every
// page, and each line's first characters (the rows' labels) at the start of every band of
// columns that continues across. No Qt: model code hands it with its lines.

struct tTextHeadings {
  int Lines = 0;       // the text's first lines, repeated atop every page
  int LabelWidth = 0;  // each line's first characters, repeated before continued columns
};
