# Run by CPack on the staged files before it makes the package: the layout Debian
# wants for a game. The program goes to /usr/games, the manual page and the
# changelog are compressed as Debian compresses them.
file(GLOB_RECURSE staged_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/velmora"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/velmora")
foreach(program IN LISTS staged_programs)
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(usr "${bin}" DIRECTORY)
  file(MAKE_DIRECTORY "${usr}/games")
  file(RENAME "${program}" "${usr}/games/velmora")
  file(GLOB left "${bin}/*")
  if(NOT left)
    file(REMOVE_RECURSE "${bin}")
  endif()
  foreach(plain "${usr}/share/man/man6/velmora.6" "${usr}/share/doc/velmora/changelog")
    execute_process(COMMAND gzip -n -9 -f "${plain}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endforeach()
