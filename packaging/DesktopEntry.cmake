# Writes the desktop entry for the prefix being installed into: the Exec key holds the full
# path of the installed program, quoted, with the characters the desktop entry format reserves
# escaped (a backslash four times, '"', '`' and '$' after two backslashes, '%' doubled).
set(exec "${CMAKE_INSTALL_PREFIX}/bin/halvard")
string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
foreach(reserved "\"" "`" "$")
  string(REPLACE "${reserved}" "\\\\${reserved}" exec "${exec}")
endforeach()
string(REPLACE "%" "%%" exec "${exec}")
set(HALVARD_EXEC "\"${exec}\"")
configure_file("${HALVARD_DESKTOP_IN}" "${HALVARD_DESKTOP_OUT}" @ONLY)
