#pragma once

struct TerminalContext;

// The screens a run of the program can begin with, once the connection stands.
namespace firstscreen {

// The order status board (the start-up sequence's own end).
void orderStatusBoard(TerminalContext& context);
// The operator terminal's sign-in, then the work order list.
void operatorSignIn(TerminalContext& context);
// The plant selection, then the work order list without anyone signed in.
void plantSelection(TerminalContext& context);
// The product image board.
void productImageBoard(TerminalContext& context);

} // namespace firstscreen
