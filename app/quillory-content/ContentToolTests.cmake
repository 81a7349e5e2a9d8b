# Runs one scenario of quillory-content's commands against the built tool:
#   cmake -DTOOL=<tool> -DSCENARIO=<name> -DWORK=<scratch folder> -DKEY_HEX=.. -DIV_HEX=.. -P this
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# run_tool(<prefix> ARGS...) sets <prefix>_status, <prefix>_out and <prefix>_err.
macro(run_tool prefix)
    execute_process(COMMAND "${TOOL}" ${ARGN} RESULT_VARIABLE ${prefix}_status
        OUTPUT_VARIABLE ${prefix}_out ERROR_VARIABLE ${prefix}_err)
endmacro()

function(expect_success prefix)
    if(NOT "${${prefix}_status}" STREQUAL "0")
        message(FATAL_ERROR "${prefix}: exit status ${${prefix}_status}\n${${prefix}_err}")
    endif()
endfunction()

# A failure is the exit status (1, or 2 for a command the tool does not know) with a message on
# standard error that matches the pattern.
function(expect_failure prefix status pattern)
    if(NOT "${${prefix}_status}" STREQUAL "${status}")
        message(FATAL_ERROR "${prefix}: exit status ${${prefix}_status}, not ${status}")
    endif()
    if(NOT "${${prefix}_err}" MATCHES "${pattern}")
        message(FATAL_ERROR "${prefix}: standard error does not match \"${pattern}\":\n${${prefix}_err}")
    endif()
endfunction()

# The grid JSON is square and holds word i along answer i.
function(expect_grid_holds json size)
    set(words ${ARGN})
    string(JSON actual_size GET "${json}" size)
    string(JSON rows LENGTH "${json}" characters)
    string(JSON columns LENGTH "${json}" characters 0)
    if(NOT actual_size EQUAL size OR NOT rows EQUAL size OR NOT columns EQUAL size)
        message(FATAL_ERROR "expected a ${size} x ${size} grid:\n${json}")
    endif()
    string(JSON answers LENGTH "${json}" answers)
    list(LENGTH words count)
    if(NOT answers EQUAL count)
        message(FATAL_ERROR "expected ${count} answers:\n${json}")
    endif()
    math(EXPR last_answer "${count} - 1")
    foreach(i RANGE ${last_answer})
        string(JSON index GET "${json}" answers ${i} word_index)
        string(JSON length GET "${json}" answers ${i} length)
        string(JSON x GET "${json}" answers ${i} start_position 0)
        string(JSON y GET "${json}" answers ${i} start_position 1)
        string(JSON dx GET "${json}" answers ${i} normalized_delta 0)
        string(JSON dy GET "${json}" answers ${i} normalized_delta 1)
        set(letters "")
        math(EXPR last_letter "${length} - 1")
        foreach(k RANGE ${last_letter})
            math(EXPR cx "${x} + ${k} * (${dx})")
            math(EXPR cy "${y} + ${k} * (${dy})")
            string(JSON letter GET "${json}" characters ${cx} ${cy})
            string(APPEND letters "${letter}")
        endforeach()
        list(GET words ${i} word)
        if(NOT index EQUAL i OR NOT letters STREQUAL word)
            message(FATAL_ERROR "answer ${i} reads \"${letters}\", not \"${word}\":\n${json}")
        endif()
    endforeach()
endfunction()

if(SCENARIO STREQUAL "grid")
    run_tool(three grid CAT DOG BIRD)
    expect_success(three)
    expect_grid_holds("${three_out}" 4 CAT DOG BIRD)

    run_tool(wide grid --min-size 8 LOVE JOY ÑANDÚ)
    expect_success(wide)
    expect_grid_holds("${wide_out}" 8 LOVE JOY ÑANDÚ)

elseif(SCENARIO STREQUAL "fill")
    run_tool(grid grid LIGHT DARK WORD)
    expect_success(grid)
    file(WRITE "${WORK}/grid.json" "${grid_out}")
    run_tool(fill fill --alphabet ÄXYZ "${WORK}/grid.json")
    expect_success(fill)
    string(JSON size GET "${fill_out}" size)
    expect_grid_holds("${fill_out}" ${size} LIGHT DARK WORD)
    if(fill_out MATCHES "\"@\"" OR NOT fill_out MATCHES "\"[ÄXYZ]\"")
        message(FATAL_ERROR "free cells left or not filled from the alphabet:\n${fill_out}")
    endif()
    string(JSON before GET "${grid_out}" answers)
    string(JSON after GET "${fill_out}" answers)
    if(NOT before STREQUAL after)
        message(FATAL_ERROR "the answers changed:\n${before}\n${after}")
    endif()

elseif(SCENARIO STREQUAL "seal-open")
    set(text "[{\"formatted_question\":\"Au commencement était la Parole {0}\"}]\n")
    file(WRITE "${WORK}/level.json" "${text}")
    run_tool(seal seal "${WORK}/level.json" "${WORK}/level.bin")
    expect_success(seal)
    file(SIZE "${WORK}/level.json" plain_size)
    file(SIZE "${WORK}/level.bin" sealed_size)
    math(EXPR remainder "${sealed_size} % 16")
    if(NOT remainder EQUAL 0 OR sealed_size LESS_EQUAL plain_size)
        message(FATAL_ERROR "${sealed_size} cipher bytes for ${plain_size} plain bytes")
    endif()
    # Raw cipher bytes that a second implementation opens with the same key and IV.
    execute_process(COMMAND openssl enc -d -aes-128-cbc -K ${KEY_HEX} -iv ${IV_HEX}
        -in "${WORK}/level.bin" -out "${WORK}/by-openssl.json" RESULT_VARIABLE openssl_status)
    file(READ "${WORK}/by-openssl.json" by_openssl)
    if(NOT openssl_status EQUAL 0 OR NOT by_openssl STREQUAL text)
        message(FATAL_ERROR "openssl does not open the sealed file (${openssl_status})")
    endif()
    run_tool(open open "${WORK}/level.bin" "${WORK}/opened.json")
    expect_success(open)
    file(READ "${WORK}/opened.json" opened)
    if(NOT opened STREQUAL text)
        message(FATAL_ERROR "opened text differs:\n${opened}")
    endif()

elseif(SCENARIO STREQUAL "failures")
    file(WRITE "${WORK}/empty.txt" "")
    file(WRITE "${WORK}/garbage.bin" "seventeen bytes!!")
    file(WRITE "${WORK}/not-json.json" "{\"size\":")
    file(WRITE "${WORK}/outside.json"
        "{\"characters\":[[\"A\",\"B\"],[\"@\",\"@\"]],\"size\":2,\"answers\":[{\"word_index\":0,"
        "\"start_position\":[0,1],\"normalized_delta\":[0,1],\"length\":2}]}")
    file(WRITE "${WORK}/full.json" "{\"characters\":[[\"@\"]],\"size\":1,\"answers\":[]}")
    # name | arguments (","-separated) | exit status | expected message
    set(cases
        "nothing||2|usage: quillory-content COMMAND"
        "unknown|frobnicate|2|usage: quillory-content COMMAND"
        "no-words|grid|1|grid: no words given.usage: grid \\[--min-size N\\] WORD"
        "bad-size|grid,--min-size,x,CAT|1|--min-size takes a whole number"
        "huge-size|grid,--min-size,1000,CAT|1|--min-size takes a whole number"
        "option|grid,--size,4,CAT|1|unknown option --size"
        "free-mark|grid,CAT,A@B|1|holds \"@\", which marks a free cell.usage: grid"
        "emoji|grid,😀😀|1|\"😀😀\" holds \"😀\", which is not a letter"
        "digit|grid,CAT,A1|1|\"A1\" holds \"1\", which is not a letter"
        "two-cells|grid,𝐀B|1|holds \"𝐀\", which does not fit in one cell"
        "fill-usage|fill,${WORK}/full.json|1|usage: fill --alphabet TEXT FILE"
        "fill-missing|fill,--alphabet,AB,${WORK}/missing.json|1|cannot read .*missing.json"
        "fill-not-json|fill,--alphabet,AB,${WORK}/not-json.json|1|holds no letter grid"
        "fill-outside|fill,--alphabet,AB,${WORK}/outside.json|1|runs from .*would reject"
        "seal-usage|seal,${WORK}/empty.txt|1|usage: seal IN OUT"
        "seal-empty|seal,${WORK}/empty.txt,${WORK}/out.bin|1|empty.txt is empty"
        "seal-unwritable|seal,${WORK}/garbage.bin,${WORK}|1|cannot write"
        "open-garbage|open,${WORK}/garbage.bin,${WORK}/out.txt|1|cannot open .*garbage.bin"
        "open-missing|open,${WORK}/missing.bin,${WORK}/out.txt|1|cannot read .*missing.bin")
    foreach(case IN LISTS cases)
        string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" matched "${case}")
        set(name "${CMAKE_MATCH_1}")
        string(REPLACE "," ";" arguments "${CMAKE_MATCH_2}")
        set(status "${CMAKE_MATCH_3}")
        set(pattern "${CMAKE_MATCH_4}")
        run_tool(${name} ${arguments})
        expect_failure(${name} ${status} "${pattern}")
    endforeach()
    # An empty argument does not survive a list or a macro, so these cases stand apart.
    execute_process(COMMAND "${TOOL}" fill --alphabet "" "${WORK}/full.json"
        RESULT_VARIABLE no_letter_status ERROR_VARIABLE no_letter_err OUTPUT_QUIET)
    expect_failure(no_letter 1 "no letter of the alphabet fits")
    execute_process(COMMAND "${TOOL}" grid CAT ""
        RESULT_VARIABLE empty_word_status ERROR_VARIABLE empty_word_err OUTPUT_QUIET)
    expect_failure(empty_word 1 "grid: a word is empty")
    # A letter cut after its first byte.
    string(ASCII 195 cut)
    run_tool(not_utf8 grid "CAT" "A${cut}")
    expect_failure(not_utf8 1 "is not valid UTF-8")
    string(REPEAT "A" 101 long_word)
    run_tool(long_word grid "${long_word}")
    expect_failure(long_word 1 "has 101 letters; a grid holds at most 100 in a line")
    if(EXISTS "${WORK}/out.bin" OR EXISTS "${WORK}/out.txt")
        message(FATAL_ERROR "a failed command left an output file")
    endif()

elseif(SCENARIO STREQUAL "help")
    foreach(command build check grid fill seal open)
        run_tool(${command} ${command} --help)
        expect_success(${command})
        if(NOT "${${command}_out}" MATCHES "^usage: quillory-content ${command} .*\n  ")
            message(FATAL_ERROR "${command} --help explains no arguments:\n${${command}_out}")
        endif()
    endforeach()
    run_tool(tool --help)
    expect_success(tool)
    if(NOT tool_out MATCHES "commands: build check grid fill seal open")
        message(FATAL_ERROR "--help lists no commands:\n${tool_out}")
    endif()

else()
    message(FATAL_ERROR "unknown scenario ${SCENARIO}")
endif()
