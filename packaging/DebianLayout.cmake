# Run by CPack on the staged files before it builds the Debian package: moves the desktop entry,
# icons and file type from <prefix>/share to /usr/share and links the programs into /usr/bin.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(prefix "${CPACK_PACKAGING_INSTALL_PREFIX}")
if(EXISTS "${root}${prefix}/share")
  file(MAKE_DIRECTORY "${root}/usr")
  file(RENAME "${root}${prefix}/share" "${root}/usr/share")
endif()
foreach(program halvard halvard-scenario halvard-cli)
  if(EXISTS "${root}${prefix}/bin/${program}")
    file(MAKE_DIRECTORY "${root}/usr/bin")
    file(CREATE_LINK "${prefix}/bin/${program}" "${root}/usr/bin/${program}" SYMBOLIC)
  endif()
endforeach()
