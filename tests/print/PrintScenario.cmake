# Plays a roll through halvard-scenario, prints the form with `menu FilePrintMenuItem PATH` and
# reads the PDF back; a print with no path is a cancelled dialog and writes nothing.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(pdf ${WORK}/printed.pdf)
file(WRITE ${WORK}/print.txt
  "dice 3 4  2 2  5 5  6 6  1 2  3 3\n"
  "set NameText \"Printed Character\"\n"
  "click UPPButton\n"
  "menu FilePrintMenuItem\n"
  "menu FilePrintMenuItem ${pdf}\n")
execute_process(
  COMMAND ${SCENARIO} ${WORK}/print.txt
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "halvard-scenario: exit ${rc}\n${out}${err}")
endif()
file(GLOB written ${WORK}/*.pdf)
if(NOT written STREQUAL pdf)
  message(FATAL_ERROR "expected only ${pdf}, found: ${written}")
endif()

execute_process(COMMAND ${PDFTOTEXT} -bbox ${pdf} - OUTPUT_VARIABLE words RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pdftotext failed on ${pdf}")
endif()
# The name at 72 from the left, the UPP digits of the roll at 288, the title at 60.
foreach(word "xMin=\"7[12]\\.[^>]*>Printed</word>" "xMin=\"28[78]\\.[^>]*>74AC36</word>"
             "xMin=\"(59\\.9|60\\.0)[^>]*>VAS</word>")
  if(NOT words MATCHES "${word}")
    message(FATAL_ERROR "no word matching ${word} in:\n${words}")
  endif()
endforeach()
