# Fails when a source file below FOLDER includes a header whose path starts
# with PREFIX. Run as a script: cmake -DFOLDER=... -DPREFIX=... -P this file.
file(GLOB_RECURSE sources ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${PREFIX}")
  if(lines)
    list(APPEND offenders "${source}: ${lines}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "Banned include (${PREFIX}) in a layer that must not use it:\n  ${text}")
endif()
