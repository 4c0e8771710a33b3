#!/usr/bin/python3
# Makes the process move sheet template excel/공정이동표.xlsx (run once; plant staff edit the file itself).
# The terminal writes A1 and B2:B8 of the sheet "공정이동표"; the labels stand beside them.
import sys
from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, Side

out = sys.argv[1] if len(sys.argv) > 1 else "excel/공정이동표.xlsx"
book = Workbook()
book.active.title = "안내"
book.active["A1"] = "공정이동표는 시트 '공정이동표'에 있습니다."
sheet = book.create_sheet("공정이동표")
book.active = book.index(sheet)
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
sheet.merge_cells("A1:C1")
sheet["A1"].font = Font(name="맑은 고딕", size=18, bold=True)
sheet["A1"].alignment = Alignment(horizontal="center", vertical="center")
sheet.row_dimensions[1].height = 40
labels = ["품명", "차종", "양품수량", "작업자", "발행일자", "바코드", "LOT NO"]
for row, label in enumerate(labels, start=2):
    a = sheet.cell(row=row, column=1, value=label)
    a.font = Font(name="맑은 고딕", size=12, bold=True)
    a.border = box
    a.alignment = Alignment(horizontal="center", vertical="center")
    b = sheet.cell(row=row, column=2)
    b.border = box
    b.alignment = Alignment(horizontal="left", vertical="center")
    b.font = Font(name="Free 3 of 9" if label == "바코드" else "맑은 고딕", size=28 if label == "바코드" else 12)
    sheet.merge_cells(start_row=row, start_column=2, end_row=row, end_column=3)
    sheet.row_dimensions[row].height = 45 if label == "바코드" else 28
sheet["A10"] = "비고"
sheet.column_dimensions["A"].width = 14
sheet.column_dimensions["B"].width = 30
sheet.column_dimensions["C"].width = 20
sheet.page_setup.orientation = "portrait"
sheet.print_area = "A1:C10"
book.save(out)
