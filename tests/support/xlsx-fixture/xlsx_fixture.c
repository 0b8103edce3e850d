/* xlsx_fixture OUT.xlsx ACTIVE_SHEET
 *
 * Reads cells from standard input, one per line, fields separated by tabs:
 * sheet (from 0), row, column (both from 0), "s" (string), "n" (number) or
 * "b" (a formatted cell without a value), value. Sheets are
 * made as they are named; ACTIVE_SHEET is the tab the workbook opens on.
 * Strings go to the shared-string table, as libxlsxwriter writes them. */

#include <xlsxwriter.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_SHEETS 8

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s OUT.xlsx ACTIVE_SHEET < cells\n", argv[0]);
        return 2;
    }
    lxw_workbook *workbook = workbook_new(argv[1]);
    if (!workbook)
        return 1;
    lxw_worksheet *sheets[MAX_SHEETS] = {0};
    int sheetCount = 0;
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);
    char line[65536];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\n")] = '\0';
        char *fields[5];
        char *rest = line;
        int n = 0;
        for (; n < 5 && rest; ++n) {
            fields[n] = rest;
            rest = n < 4 ? strchr(rest, '\t') : NULL;
            if (rest)
                *rest++ = '\0';
        }
        if (n < 5)
            continue;
        const int sheet = atoi(fields[0]);
        if (sheet < 0 || sheet >= MAX_SHEETS)
            continue;
        while (sheetCount <= sheet)
            sheets[sheetCount++] = workbook_add_worksheet(workbook, NULL);
        const lxw_row_t row = (lxw_row_t)atol(fields[1]);
        const lxw_col_t column = (lxw_col_t)atoi(fields[2]);
        if (fields[3][0] == 'b')
            worksheet_write_blank(sheets[sheet], row, column, bold);
        else if (fields[3][0] == 'n')
            worksheet_write_number(sheets[sheet], row, column, strtod(fields[4], NULL), NULL);
        else
            worksheet_write_string(sheets[sheet], row, column, fields[4], NULL);
    }
    const int active = atoi(argv[2]);
    if (active >= 0 && active < sheetCount)
        worksheet_activate(sheets[active]);
    return workbook_close(workbook) == LXW_NO_ERROR ? 0 : 1;
}
