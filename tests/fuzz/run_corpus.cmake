# Runs a fuzz target over its corpus with a temporary folder of its own
# (TMPDIR), and fails when the target fails or leaves anything in that folder.
#   cmake -DPROGRAM=... -DCORPUS=... -DTEMP=... -P run_corpus.cmake
file(REMOVE_RECURSE ${TEMP})
file(MAKE_DIRECTORY ${TEMP})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${TEMP} ${PROGRAM} ${CORPUS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
file(GLOB left LIST_DIRECTORIES true ${TEMP}/* ${TEMP}/.*)
if(left)
  message(FATAL_ERROR "${PROGRAM} left behind in its temporary folder: ${left}")
endif()
file(REMOVE_RECURSE ${TEMP})
