"""Dumps an .xls file as the tests compare it, read with xlrd (an independent
reader). One line per sheet, per run of equal column widths and per cell:

  sheet <index> <rows> <columns> <name>
  width <index> <first column> <last column> <width in 1/256 characters>
  cell <index> <row> <column> n|s <value>

Rows and columns count from 0; a number is written as an integer when it is one.
"""
import sys

import xlrd


def number_text(value):
    return str(int(value)) if value == int(value) else repr(value)


def dump(book, out):
    for index in range(book.nsheets):
        sheet = book.sheet_by_index(index)
        out.write("sheet %d %d %d %s\n" % (index, sheet.nrows, sheet.ncols, sheet.name))
        widths = [sheet.colinfo_map[c].width if c in sheet.colinfo_map else None
                  for c in range(256)]
        first = 0
        while first < 256:
            last = first
            while last + 1 < 256 and widths[last + 1] == widths[first]:
                last += 1
            if widths[first] is not None:
                out.write("width %d %d %d %d\n" % (index, first, last, widths[first]))
            first = last + 1
        for row in range(sheet.nrows):
            types = sheet.row_types(row)
            values = sheet.row_values(row)
            for col, (kind, value) in enumerate(zip(types, values)):
                if kind == xlrd.XL_CELL_EMPTY:
                    continue
                if kind == xlrd.XL_CELL_NUMBER:
                    out.write("cell %d %d %d n %s\n" % (index, row, col, number_text(value)))
                elif kind == xlrd.XL_CELL_TEXT:
                    out.write("cell %d %d %d s %s\n" % (index, row, col, value))
                else:
                    out.write("cell %d %d %d ? %r\n" % (index, row, col, value))


def main():
    book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
    with open(sys.argv[2], "w", encoding="utf-8", newline="\n") as out:
        dump(book, out)


if __name__ == "__main__":
    main()
