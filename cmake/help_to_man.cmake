# Writes the vudazo(1) man page from what `vudazo help` prints, so that the two never differ.
#   cmake -DPROGRAM=path/to/vudazo -DVERSION=x.y.z -DOUTPUT=vudazo.1.gz -P help_to_man.cmake
execute_process(COMMAND "${PROGRAM}" help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} help failed: ${status}")
endif()

# The first line is the synopsis; the rest is printed as the program lays it out.
string(REGEX MATCH "^usage: ([^\n]*)\n(.*)$" found "${help}")
if(NOT found)
  message(FATAL_ERROR "vudazo help does not start with a usage line")
endif()
set(synopsis "${CMAKE_MATCH_1}")
set(body "${CMAKE_MATCH_2}")

# roff: a backslash is \e, and a line that starts with a dot or an apostrophe would be a request.
foreach(text synopsis body)
  string(REPLACE "\\" "\\e" ${text} "${${text}}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" ${text} "${${text}}")
endforeach()

get_filename_component(page "${OUTPUT}" NAME_WLE)
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(WRITE "${folder}/${page}" ".TH VUDAZO 1 \"\" \"vudazo ${VERSION}\" \"User Commands\"
.SH NAME
vudazo \\- call the VUDAZO library as a Visual Basic program that declared it would
.SH SYNOPSIS
.nf
${synopsis}
.fi
.SH DESCRIPTION
.nf
${body}.fi
")
file(ARCHIVE_CREATE OUTPUT "${OUTPUT}" PATHS "${folder}/${page}" FORMAT raw COMPRESSION GZip)
